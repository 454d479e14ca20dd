/*
 * Forwards the index-result interface to the held ZTIndexResult through Call: the found documents
 * as a cursor, one document's highlight positions as a cursor, and running a scorer over the
 * result.
 */
#include "bridge/findfeindex/ztIndexResult.h"

#include "find/ZTCursor.h"
#include "frontends/index/ZTIIndexScorer.h"

ZT_LEVEL_ACCESSORS(ztIndexResult, IndexResult, ZTIndexResult)

nsresult ztIndexResult::GetDocumentList(ztIXCursor** documents) {
  return Call(&ZTIndexResult::GetDocumentList, documents);
}

nsresult ztIndexResult::GetHiliteInfo(PRUint32 document, ztIXCursor** positions) {
  return Call(&ZTIndexResult::GetHiliteInfo, document, positions);
}

nsresult ztIndexResult::RunScorer(ztIXIndexScorer* scorer) {
  return Call(&ZTIndexResult::RunScorer, scorer);
}
