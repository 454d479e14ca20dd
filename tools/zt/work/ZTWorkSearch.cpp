// Full-text searches of a work and its articles with the hits highlighted.
#include <string>

#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "core/ztRef.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorer.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/ZTPertinenceScorer.h"
#include "modules/hiliter/ZTHiliter.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztHtmlRender.h"

namespace {

// The width passed to ztSnippet for a hit's snippet; the render test shows a snippet cut at a word
// end and closed with an ellipsis.
const size_t kSnippetWidth = 160;

// The documents of result by descending score, with their scores.
int Ranked(ZTIndexResult* result, ZTCursor** ppSorted, ZTCursorScorer** ppScores) {
  ztRef<ZTCursor> documents;
  ztRef<ZTPertinenceScorer> scorer(new ZTPertinenceScorer());
  // The pertinence scorer must run over the result before its cursor scorer is taken. The unsorted
  // document list is then handed to that cursor scorer, which yields the sorted cursor. Each step
  // runs only if the one before succeeded, so the first failing code is returned.
  int rc = result->RunScorer(scorer.Get());
  if (rc == ZT_OK) rc = result->GetDocumentList(documents.Out());
  if (rc == ZT_OK) rc = scorer->GetCursorScorer(ppScores);
  if (rc == ZT_OK) rc = (*ppScores)->SetUnsortedCursor(documents.Get());
  if (rc == ZT_OK) rc = (*ppScores)->GetCursor(1, ppSorted);
  // Puts the sorted cursor in the form whose array Search reads by index.
  if (rc == ZT_OK) rc = (*ppSorted)->ComputeCursorForm();
  return rc;
}

}  // namespace

int ZTWork::Search(const std::string& query, PRUint32 limit, PRUint32* puTotal,
                   std::vector<ZTWorkHit>* pOut, bool caseSensitive) {
  pOut->clear();
  *puTotal = 0;
  ztRef<ZTIndexResult> result;
  ztRef<ZTCursor> sorted;
  ztRef<ZTCursorScorer> scores;
  const PRUint32* values = nullptr;
  // A query that cannot be parsed, such as one with an unclosed quote, fails here. QuerySimplifier
  // picks the tables that match with or without case and accents.
  int rc = m_pIndex->SearchExpression(query.c_str(), 0, QuerySimplifier(caseSensitive), nullptr,
                                      result.Out());
  if (rc == ZT_OK) rc = Ranked(result.Get(), sorted.Out(), scores.Out());
  // The scores come in the same order as the sorted cursor, so values[i] is the score of its i-th
  // document.
  if (rc == ZT_OK) rc = scores->GetSharedUnsignedScores(1, &values);
  // The total counts every matching document, while pOut gets at most limit hits: in the large
  // test 'common' gives a total of 3000 with 5 hits.
  if (rc == ZT_OK) *puTotal = sorted->GetCount();
  // Stops at the first failure, which leaves the failed hit partly filled at the back of pOut.
  for (PRUint32 i = 0; rc == ZT_OK && i < sorted->GetCount() && i < limit; ++i) {
    pOut->emplace_back();
    rc = Hit(result.Get(), sorted->GetArray()[i], values[i], &pOut->back());
  }
  return rc;
}

int ZTWork::Hit(ZTIndexResult* result, PRUint32 document, PRUint32 score, ZTWorkHit* pHit) {
  pHit->m_uDocument = document;
  pHit->m_uScore = score;
  ztRef<ZTCursor> positions;
  std::string html;
  int rc = Describe(document, &pHit->m_title, &pHit->m_path);
  if (rc == ZT_OK) rc = result->GetHiliteInfo(document, positions.Out());
  if (rc == ZT_OK) rc = Highlight(document, positions.Get(), &html);
  if (rc == ZT_OK) {
    // The highlighted article is turned into text that keeps its mark tags, so the snippet can be
    // taken around a hit.
    pHit->m_snippet = ztSnippet(ztHtmlToText(html, "<mark>", "</mark>"), "<mark>", kSnippetWidth);
  }
  return rc;
}

int ZTWork::Positions(const std::string& query, PRUint32 file, bool caseSensitive,
                      ZTCursor** ppOut) {
  ztRef<ZTIndexResult> result;
  int rc = m_pIndex->SearchExpression(query.c_str(), 0, QuerySimplifier(caseSensitive), nullptr,
                                      result.Out());
  // The whole query is run again, and only the hit positions within this one file are kept.
  if (rc == ZT_OK) rc = result->GetHiliteInfo(file, ppOut);
  return rc;
}

int ZTWork::Article(PRUint32 file, const std::string& query, std::string* pHtml) {
  ztRef<ZTCursor> positions;
  // An empty query leaves positions null, so Highlight returns the article with no word marked.
  int rc = query.empty() ? ZT_OK : Positions(query, file, false, positions.Out());
  if (rc == ZT_OK) rc = Highlight(file, positions.Get(), pHtml);
  return rc;
}

int ZTWork::HitPositions(PRUint32 file, const std::string& query, std::vector<PRUint32>* pOut,
                         bool caseSensitive) {
  pOut->clear();
  if (query.empty()) return ZT_OK;
  ztRef<ZTCursor> positions;
  int rc = Positions(query, file, caseSensitive, positions.Out());
  // A null cursor leaves pOut empty.
  if (rc == ZT_OK && positions) rc = positions->ComputeCursorForm();
  if (rc == ZT_OK && positions) {
    pOut->assign(positions->GetArray(), positions->GetArray() + positions->GetCount());
  }
  return rc;
}

// The stored article without its word markers, the words at positions between marks.
int ZTWork::Highlight(PRUint32 file, ZTCursor* positions, std::string* pHtml) {
  ztRef<ZTFSFile> found;
  ztRef<ZTBinary> data;
  int rc = m_pFiles->GetFile(file, found.Out());
  if (rc == ZT_OK) rc = found->GetData(data.Out());
  if (rc != ZT_OK) return rc;
  std::string stored(reinterpret_cast<const char*>(data->GetData()), data->GetLength());
  // Releases the file's bytes once they are copied.
  data.Reset();
  // Stored articles end in a NUL, as the compiler test shows. Dropping it here lets the size + 1
  // below pass the hiliter exactly one terminator, the one c_str supplies.
  if (!stored.empty() && stored.back() == '\0') stored.pop_back();
  ZTHiliter hiliter;
  // The compiler writes these markers around every word. The hiliter turns those at the given
  // positions into mark tags, and the test outputs show that the other markers vanish.
  rc = hiliter.SetStartStrings("<?ZT W?>", "<mark>", -1);
  if (rc == ZT_OK) rc = hiliter.SetStopStrings("<?ZT /W?>", "</mark>", -1);
  if (rc == ZT_OK && positions) rc = positions->ComputeCursorForm();
  if (rc == ZT_OK && positions) {
    rc = hiliter.SetValues(positions->GetArray(), positions->GetCount());
  }
  if (rc == ZT_OK) {
    rc = hiliter.FilterData(stored.c_str(), static_cast<unsigned>(stored.size() + 1));
  }
  // The hiliter's output is read up to its terminating NUL.
  if (rc == ZT_OK) pHtml->assign(reinterpret_cast<const char*>(hiliter.GetData()));
  return rc;
}
