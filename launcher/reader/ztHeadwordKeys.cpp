/*
 * Gives the reader's headword rows, one per record of the list's simplified key table, and finds
 * which rows a word or a set of words falls on. Open takes the key record set and the simplifier
 * from the word list and keeps a reference to the list. Open must succeed before the other calls.
 * Position simplifies a word and finds the half-open range of keys that begin with it. RowsOf maps
 * word-table records to rows through m_rowOfWord, which MapWords builds the first time it is
 * needed.
 */
#include "launcher/reader/ztHeadwordKeys.h"

#include <prmem.h>

#include <algorithm>

#include "core/ZTErrors.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ZTIRecordSet.h"
#include "frontends/wordlist/ZTWordList.h"

namespace {

// Every UTF-8 text that begins with key sorts below key followed by this byte, which UTF-8
// never holds.
const char kAfterAll = '\xff';

// ComputeCursorForm must succeed before GetArray is read. On failure the pointer is null, so
// callers only read it when the code is ZT_OK.
int Array(ZTCursor* cursor, const PRUint32** ppValues) {
  const int rc = cursor->ComputeCursorForm();
  *ppValues = rc == ZT_OK ? cursor->GetArray() : nullptr;
  return rc;
}

}  // namespace

ztHeadwordKeys::~ztHeadwordKeys() {
  ztRelease(m_pSimplifier);
  ztRelease(m_pKeys);
  ztRelease(m_pList);
}

int ztHeadwordKeys::Open(ZTWordList* list) {
  // m_pList is set only by a successful Open, so a second Open is refused.
  if (!list || m_pList) return ZT_E_INVALID;
  ZTIField* links = nullptr;
  ZTIField* target = nullptr;
  int rc = list->GetCapLookupRecordSet(&m_pKeys, &links, &target);
  // Only the record set is needed here, so both fields are released at once.
  ztRelease(links);
  ztRelease(target);
  if (rc == ZT_OK) rc = list->GetSimplifier(&m_pSimplifier);
  if (rc == ZT_OK && (!m_pKeys || !m_pSimplifier)) {
    rc = ZTError(ZT_E_FAILED, "[ztHeadwordKeys::Open] the headword list has no simplified keys");
  }
  if (rc == ZT_OK) {
    m_pList = list;
    m_pList->AddRef();
  }
  return rc;
}

// The row of the first key at or after key. ZT_E_NOTFOUND means every key sorts below it, so the
// answer is the row count.
int ztHeadwordKeys::First(const std::string& key, PRUint32* puRow) {
  if (key.empty()) {
    *puRow = 0;
    return ZT_OK;
  }
  const int rc = m_pKeys->LookupText(key.c_str(), ztfLookupEqualOrAfter, puRow);
  return rc == ZT_E_NOTFOUND ? m_pKeys->GetCount(puRow) : rc;
}

// With keys "cafe", "creme", "cremeux" and "crepe", a word simplified to "creme" gives First = 1
// and end = First("creme\xff") = 3, so count is 2.
int ztHeadwordKeys::Position(const std::string& word, PRUint32* puRow, PRUint32* puCount) {
  if (!m_pKeys) return ZT_E_STATE;
  char* simplified = nullptr;
  int rc = m_pSimplifier->SimplifyToNew(word.c_str(), &simplified, nullptr);
  // A simplifier that succeeds but returns no text gives the empty key, so the range covers every
  // row.
  const std::string key = rc == ZT_OK && simplified ? simplified : "";
  if (simplified) PR_Free(simplified);
  PRUint32 end = 0;
  if (rc == ZT_OK) rc = First(key, puRow);
  // The empty key begins every row.
  if (rc == ZT_OK) rc = key.empty() ? m_pKeys->GetCount(&end) : First(key + kAfterAll, &end);
  // key followed by kAfterAll never sorts before key, so end is at least *puRow and the count does
  // not wrap.
  if (rc == ZT_OK) *puCount = end - *puRow;
  return rc;
}

// The chain runs from each key's links to lookup-table records, and from each lookup to its word
// number. The loop walks keys in order and uses perKey[key] consecutive entries of linkedLookups
// per key, advancing at across all keys. A word reached from several keys keeps the last key's
// row. A word reached from none keeps row 0.
int ztHeadwordKeys::MapWords() {
  ZTIRecordSet* keys = nullptr;
  ZTIRecordSet* lookups = nullptr;
  ZTIRecordSet* linked = nullptr;
  ZTIField* links = nullptr;
  ZTIField* lookupOfLink = nullptr;
  ZTIField* wordOfLookup = nullptr;
  ZTIField* subField = nullptr;
  ZTIField* text = nullptr;
  ZTCursor* counts = nullptr;
  ZTCursor* linkedLookups = nullptr;
  ZTCursor* words = nullptr;
  PRUint32 first = 0, count = 0;
  const PRUint32* perKey = nullptr;
  const PRUint32* lookupNumbers = nullptr;
  const PRUint32* wordNumbers = nullptr;
  int rc = m_pList->GetCapLookupRecordSet(&keys, &links, &lookupOfLink);
  if (rc == ZT_OK) rc = m_pList->GetLookupRecordSet(&lookups, &wordOfLookup, &subField, &text);
  PRUint32 nKeys = 0, nLookups = 0;
  if (rc == ZT_OK) rc = keys->GetCount(&nKeys);
  if (rc == ZT_OK) rc = lookups->GetCount(&nLookups);
  if (rc == ZT_OK) rc = keys->ExtractLinkRange(links, 0, nKeys, &linked, &first, &count);
  if (rc == ZT_OK) rc = keys->ExtractLinkCounts(links, 0, nKeys, &counts);
  if (rc == ZT_OK) rc = linked->ExtractCursor(lookupOfLink, first, count, &linkedLookups);
  if (rc == ZT_OK) rc = lookups->ExtractCursor(wordOfLookup, 0, nLookups, &words);
  if (rc == ZT_OK) rc = Array(counts, &perKey);
  if (rc == ZT_OK) rc = Array(linkedLookups, &lookupNumbers);
  if (rc == ZT_OK) rc = Array(words, &wordNumbers);
  std::vector<PRUint32> rows(rc == ZT_OK ? words->GetCount() : 0, 0);
  for (PRUint32 key = 0, at = 0; rc == ZT_OK && key < nKeys; ++key) {
    for (PRUint32 k = 0; k < perKey[key] && at < linkedLookups->GetCount(); ++k, ++at) {
      const PRUint32 lookup = lookupNumbers[at];
      // Lookup and word numbers outside the arrays are skipped rather than indexed.
      if (lookup < words->GetCount() && wordNumbers[lookup] < rows.size()) {
        rows[wordNumbers[lookup]] = key;
      }
    }
  }
  // The map is kept only on success. After a failure m_rowOfWord stays empty, and the next RowsOf
  // tries again.
  if (rc == ZT_OK) m_rowOfWord.swap(rows);
  // Every field, cursor and record set obtained above is released on success and failure alike.
  for (ZTCursor* c : {counts, linkedLookups, words}) ztRelease(c);
  for (ZTIField* f : {links, lookupOfLink, wordOfLookup, subField, text}) ztRelease(f);
  for (ZTIRecordSet* s : {keys, lookups, linked}) ztRelease(s);
  return rc;
}

int ztHeadwordKeys::RowsOf(ZTCursor* words, std::vector<PRUint32>* pRows) {
  if (!m_pKeys) return ZT_E_STATE;
  // An empty map is rebuilt on each call, which includes a list whose map came out empty.
  int rc = m_rowOfWord.empty() ? MapWords() : ZT_OK;
  const PRUint32* numbers = nullptr;
  if (rc == ZT_OK) rc = Array(words, &numbers);
  // pRows is cleared even when the map or cursor fails, so a failure leaves no stale rows.
  pRows->clear();
  for (PRUint32 i = 0; rc == ZT_OK && i < words->GetCount(); ++i) {
    if (numbers[i] < m_rowOfWord.size()) pRows->push_back(m_rowOfWord[numbers[i]]);
  }
  std::sort(pRows->begin(), pRows->end());
  // Words {5, 9, 5} whose rows are {2, 2, 4} give {2, 4}.
  pRows->erase(std::unique(pRows->begin(), pRows->end()), pRows->end());
  return rc;
}
