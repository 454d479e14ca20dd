// ztRegExpWordList: a headword list searched with regular expressions (ZTRegExpWordList).
#ifndef BRIDGE_FINDFEWORDLIST_ZTREGEXPWORDLIST_H_
#define BRIDGE_FINDFEWORDLIST_ZTREGEXPWORDLIST_H_

#include "bridge/findfewordlist/ztWordListLevel.h"
#include "frontends/wordlist/ZTRegExpWordList.h"

// Adds the regular-expression search to the shared word-list level, which already supplies
// SetFileName, GetWords and ResolveLinks.
class ztRegExpWordList final : public ztWordListLevel<ztIXRegExpWordList, ZTRegExpWordList> {
 public:
  nsresult GetRegExpWords(ztIXStringSimplifier* simplifier, const char* links,
                          const char* expression, ztIXRecordFilter* filter,
                          ztIXCursor** words) override {
    // The arguments keep their order. simplifier and filter are wrapped in ztMayBeNull, links and
    // expression pass as given, and the matches come back as a cursor in words.
    return Call(&ZTRegExpWordList::GetRegExpWords, ztMayBeNull(simplifier), links, expression,
                ztMayBeNull(filter), words);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RegExpWordList, ZTRegExpWordList)
};

#endif  // BRIDGE_FINDFEWORDLIST_ZTREGEXPWORDLIST_H_
