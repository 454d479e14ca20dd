// ztFilterService: marks the words of a query in article text.
#ifndef BRIDGE_FINDFILTER_ZTFILTERSERVICE_H_
#define BRIDGE_FINDFILTER_ZTFILTERSERVICE_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXFilterService.h"
#include "core/ZTBinary.h"
#include "find/ZTCursor.h"
#include "modules/hiliter/ztFilterHilite.h"

// The held engine object is a ZTRefCount, and the one method never uses it; instead it calls the
// free function ztFilterHilite.
class ztFilterService final : public ztWrapper<ztIXFilterService, ZTRefCount, true> {
 public:
  nsresult FilterHilite(ztIXBinary* document, ztIXCursor* positions, const PRUnichar* start,
                        const PRUnichar* stop, ztIXBinary** result) override {
    // Call carries document and positions to ZTBinary and ZTCursor, and start and stop from
    // PRUnichar* to const char*. The lambda then hands them straight to ztFilterHilite, which
    // writes the highlighted text to out.
    return Call(
        [](ZTRefCount*, ZTBinary* text, ZTCursor* words, const char* before, const char* after,
           ZTBinary** out) { return ztFilterHilite(text, words, before, after, out); },
        document, positions, start, stop, result);
  }
  ZT_INLINE_LEVEL_ACCESSORS(FilterService, ZTRefCount)
};

#endif  // BRIDGE_FINDFILTER_ZTFILTERSERVICE_H_
