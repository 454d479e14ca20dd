// ztWordListLevel: the word-list level that the plain, wildcard and regular-expression word
// lists share.
#ifndef BRIDGE_FINDFEWORDLIST_ZTWORDLISTLEVEL_H_
#define BRIDGE_FINDFEWORDLIST_ZTWORDLISTLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXWordList.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTIRecordFilter.h"
#include "frontends/wordlist/ZTWordList.h"

// Passes true as ztWrapper's third argument, as ztIndex and ztFileSystem do. The members are named
// through ZTWordList, so each Engine used here has to be usable as a ZTWordList.
template <class Interface, class Engine>
class ztWordListLevel : public ztWrapper<Interface, Engine, true> {
 public:
  nsresult SetFileName(const char* path) override {
    // The lambda adds nullptr as the engine's second argument; path is wrapped in ztRequired.
    return this->Call([](ZTWordList* list, const char* p) { return list->SetFileName(p, nullptr); },
                      ztRequired(path));
  }
  nsresult GetWords(PRInt32 mode, PRInt32 exactTables, ztIXRecordFilter* filter, const char* links,
                    const char* key, ztIXCursor** words) override {
    // Only filter is wrapped in ztMayBeNull. mode, exactTables, links and key pass as given, and
    // the words found come back as a cursor.
    return this->Call(&ZTWordList::GetWords, mode, exactTables, ztMayBeNull(filter), links, key,
                      words);
  }
  nsresult ResolveLinks(ztIXCursor* words, const char* links, ztIXCursor** result) override {
    // Takes a cursor of words plus links and writes a new cursor to result. words is not wrapped
    // in either marker.
    return this->Call(&ZTWordList::ResolveLinks, words, links, result);
  }
  ZT_INLINE_LEVEL_ACCESSORS(WordList, ZTWordList)
};

#endif  // BRIDGE_FINDFEWORDLIST_ZTWORDLISTLEVEL_H_
