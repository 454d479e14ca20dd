// ztCursorScorer: scores of the elements of a cursor (ZTCursorScorer).
#ifndef BRIDGE_FINDCOMMON_ZTCURSORSCORER_H_
#define BRIDGE_FINDCOMMON_ZTCURSORSCORER_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorer.h"

class ztCursorScorer final : public ztWrapper<ztIXCursorScorer, ZTCursorScorer, true> {
 public:
  NS_DECL_ZTIXCURSORSCORER
};

#endif  // BRIDGE_FINDCOMMON_ZTCURSORSCORER_H_
