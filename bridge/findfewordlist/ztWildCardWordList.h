// ztWildCardWordList: a headword list searched with wildcards (ZTWildCardWordList).
#ifndef BRIDGE_FINDFEWORDLIST_ZTWILDCARDWORDLIST_H_
#define BRIDGE_FINDFEWORDLIST_ZTWILDCARDWORDLIST_H_

#include "bridge/findfewordlist/ztWordListLevel.h"
#include "frontends/wordlist/ZTWildCardWordList.h"

// Adds the wildcard search and the two setters for the wildcard texts to the shared word-list
// level.
class ztWildCardWordList final : public ztWordListLevel<ztIXWildCardWordList, ZTWildCardWordList> {
 public:
  nsresult GetWildCardWords(ztIXStringSimplifier* simplifier, const char* links, const char* word,
                            ztIXRecordFilter* filter, ztIXCursor** words) override {
    // Handles its arguments the same way as GetRegExpWords: ztMayBeNull on simplifier and filter,
    // with links and word passed as given.
    return Call(&ZTWildCardWordList::GetWildCardWords, ztMayBeNull(simplifier), links, word,
                ztMayBeNull(filter), words);
  }
  // Each wildcard text is forwarded unchanged. This wrapper keeps no copy of it, so the setting
  // lives only in the engine.
  nsresult SetSingleWildCard(const char* text) override {
    return Call(&ZTWildCardWordList::SetSingleWildCard, text);
  }
  nsresult SetMultipleWildCard(const char* text) override {
    return Call(&ZTWildCardWordList::SetMultipleWildCard, text);
  }
  ZT_INLINE_LEVEL_ACCESSORS(WildCardWordList, ZTWildCardWordList)
};

#endif  // BRIDGE_FINDFEWORDLIST_ZTWILDCARDWORDLIST_H_
