/*
 * Forwards the full-text index interface to the held ZTIndex through Call: opening by file name,
 * running a query into a result, fetching the word record set, and getting or setting options.
 * SetOperators differs from the rest, because its lambda ignores the held index and calls a static
 * ZTIndex method.
 */
#include "bridge/findfeindex/ztIndex.h"

#include "core/ztIStringSimplifier.h"
#include "find/ZTIRecordFilter.h"
#include "find/ZTIRecordSet.h"
#include "frontends/index/ZTIndexResult.h"

ZT_LEVEL_ACCESSORS(ztIndex, Index, ZTIndex)

nsresult ztIndex::SetFileName(const char* path) {
  // The lambda adds nullptr as the engine's second argument; path is wrapped in ztRequired.
  return Call([](ZTIndex* index, const char* p) { return index->SetFileName(p, nullptr); },
              ztRequired(path));
}

nsresult ztIndex::SearchExpression(const PRUnichar* query, PRInt32 links,
                                   ztIXStringSimplifier* simplifier, ztIXRecordFilter* filter,
                                   ztIXIndexResult** result) {
  // simplifier and filter are wrapped in ztMayBeNull, while query, links and result pass as given.
  return Call(&ZTIndex::SearchExpression, query, links, ztMayBeNull(simplifier),
              ztMayBeNull(filter), result);
}

nsresult ztIndex::GetWordRecordSet(ztIXRecordSet** recordSet) {
  return Call(&ZTIndex::GetWordRecordSet, recordSet);
}

nsresult ztIndex::GetPhraseApplySimplifier(PRInt32* apply) {
  return Call(&ZTIndex::GetPhraseApplySimplifier, apply);
}

nsresult ztIndex::SetPhraseApplySimplifier(PRInt32 apply) {
  return Call(&ZTIndex::SetPhraseApplySimplifier, apply);
}

nsresult ztIndex::SetNearThreshold(PRUint32 distance) {
  return Call(&ZTIndex::SetNearThreshold, distance);
}

// The operator words of every index of the process; the component must hold an index.
nsresult ztIndex::SetOperators(const char* list) {
  // The lambda discards the ZTIndex* that Call gives it, and list is wrapped in ztRequired.
  return Call([](ZTIndex*, const char* words) { return ZTIndex::SetOperators(words); },
              ztRequired(list));
}
