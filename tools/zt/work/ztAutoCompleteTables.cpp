/*
 * Builds a work's autocomplete tables from its finished headword list. Write reads each headword's
 * text and entry range from "headwords/words", folds every text with the simplifier created from
 * the URL, and sorts the headwords by folded text. It then gives each sorted row the keys its
 * beginnings can produce. The (key, row) pairs become the "words" table, in folded order, and the
 * "keys" table, which groups rows by key through links into "keywords". ReadHeadwords and then
 * FoldHeadwords must fill the member vectors, indexed by the list's own numbers, before KeysOf or
 * either writer runs.
 */
#include "tools/zt/work/ztAutoCompleteTables.h"

#include <prmem.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/ZTErrors.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "core/ztRef.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/ztCaseConversion.h"
#include "platform/xpcom/ztUTF16.h"
#include "services/ztautocomplete/ztAutoCompleteKey.h"
#include "tools/writer/detail/ztColumnTable.h"
#include "tools/writer/detail/ztTextOrder.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

// Prefix of every error message raised here.
const char kWho[] = "ztAutoCompleteTables";
const char kWordField[] = "WORD";  // the headword list's text field
const int kTextLevel = 1;
const PRUint32 kPageSize = 32;

// Keeps every text of a DATA field, in record order.
class TextCollector : public ZTIDataValueVisitor {
 public:
  explicit TextCollector(std::vector<std::string>* texts) : m_pTexts(texts) {}
  int VisitDataValue(PRUint32 /*uRecord*/, const PRUint8* value, PRUint32 length) override {
    // A null value yields an empty text, and one stored trailing NUL is dropped; e.g. the bytes
    // "ab\0" with length 3 give "ab".
    std::string text(reinterpret_cast<const char*>(value), value ? length : 0);
    if (!text.empty() && text.back() == '\0') text.pop_back();
    m_pTexts->push_back(std::move(text));
    return ZT_OK;
  }

 private:
  std::vector<std::string>* m_pTexts;
};

// text in lower case, as the autocomplete session lowers what is typed.
ztUTF16String Lower(const std::string& text) {
  ztUTF16String wide;
  ztAppendUTF8AsUTF16(text.data(), text.size(), &wide);
  for (PRUnichar& c : wide) c = ztToLowerCase(c);
  return wide;
}

// The key of text's beginning, lower-cased, unless it is too short to be typed.
void AddKey(const std::string& text, std::vector<PRUint32>* keys) {
  const ztUTF16String lower = Lower(text);
  // Texts shorter than two UTF-16 units add no key; e.g. "a" contributes nothing from this
  // spelling.
  if (lower.size() >= 2) keys->push_back(ztAutoCompleteKey(lower));
}

int Fold(ztIStringSimplifier* folding, const std::string& text, std::string* folded) {
  char* out = nullptr;
  // SimplifyToNew allocates the folded text, which is copied out and released with PR_Free; on
  // failure the function returns before touching out.
  const int rc = folding->SimplifyToNew(text.c_str(), &out, nullptr);
  if (rc) return rc;
  folded->assign(out);
  PR_Free(out);
  return ZT_OK;
}

// text with its first character folded.
int FoldFirst(ztIStringSimplifier* folding, const std::string& text, std::string* folded) {
  char first[32];
  PRUint32 consumed = 0, length = sizeof first;
  // length goes in as the buffer's 32 bytes and comes back as the folded character's length, and
  // consumed is the number of bytes the first character took; e.g. if "Éa" (É is two UTF-8 bytes)
  // folds its first character to "e", consumed is 2 and the result is "e" followed by "a".
  const int rc = folding->SimplifyFirstChar(text.c_str(), &consumed, first, &length);
  if (rc) return rc;
  folded->assign(first, length);
  folded->append(text, consumed, std::string::npos);
  return ZT_OK;
}

int CreateSimplifier(const char* url, ztRef<ztIStringSimplifier>* simplifier) {
  void* created = nullptr;
  // *simplifier is set from created whatever rc is; callers check rc before using it.
  const int rc = ztCreateComponent(url, ztIStringSimplifier::GetZTIID(), &created);
  *simplifier = ztAdopt(static_cast<ztIStringSimplifier*>(created));
  return rc;
}

}  // namespace

std::string ztAutoCompleteTables::Description(const char* simplifierUrl) {
  const std::string dir = kZtAutoCompleteDir;
  // Three levels chained by links: a row of "keys" leads through WORDS to row numbers (WORDNO),
  // each naming a row of "words". That row's ENTRIES link leads to the entry field, and level 2
  // gives the articles' TITLE. Level 1's texts are looked up with the given simplifier.
  return "[AUTOCOMPLETE]\nLEVEL0=" + dir + "/keys\nLINK0=WORDS\nTARGET0=WORDNO\nLEVEL1=" + dir +
         "/words\nTEXT1=TEXT\nLINK1=ENTRIES\nTARGET1=" + kZtEntryField +
         "\nSIMPLIFIER1=" + simplifierUrl + "\nLEVEL2=" + kZtArticleDir + "/files\nTEXT2=TITLE\n";
}

int ztAutoCompleteTables::Write(const std::string& directory, const char* simplifierUrl) {
  ztRef<ztIStringSimplifier> folding;
  // Each step runs only if all before it succeeded, so rc carries the first failure to the end.
  int rc = CreateSimplifier(simplifierUrl, &folding);
  if (!rc) rc = ReadHeadwords(directory);
  if (!rc) rc = FoldHeadwords(folding.Get());
  // count is zero if reading failed, so the loops below do nothing.
  const PRUint32 count = static_cast<PRUint32>(m_texts.size());
  std::vector<PRUint32> order(count), keys;
  for (PRUint32 w = 0; w < count; ++w) order[w] = w;
  // order[r] is the headword number placed at row r of the words table.
  ztSortByText(&order, [this](PRUint32 w) -> const std::string& { return m_folded[w]; });
  std::vector<std::pair<PRUint32, PRUint32>> keyWords;
  for (PRUint32 r = 0; !rc && r < count; ++r) {
    rc = KeysOf(order[r], folding.Get(), &keys);
    // Pairs store the row r, not the headword number, because keys point at rows of the sorted
    // words table.
    for (PRUint32 key : keys) keyWords.emplace_back(key, r);
  }
  const std::string out = directory + "/" + kZtAutoCompleteDir;
  // mkdir also fails when the directory already exists, so the autocomplete directory must be
  // absent before Write.
  if (!rc && mkdir(out.c_str(), 0755) != 0) {
    rc = ZTError(ZT_E_FAILED, "[%s] Could not create %s", kWho, out.c_str());
  }
  if (!rc) rc = WriteWords(out, order);
  return rc ? rc : WriteKeys(out, &keyWords);
}

int ztAutoCompleteTables::ReadHeadwords(const std::string& directory) {
  const std::string path = directory + "/" + kZtHeadwordDir + "/words";
  ztRef<ZTIRecordSet> words;
  ztRef<ZTIFldCollection> fields;
  ztRef<ZTIField> text, entry;
  PRUint32 count = 0;
  // The "native:" prefix opens the headword table by its file path.
  int rc = ztCreateRecordSet(("native:" + path).c_str(), words.Out());
  if (!rc) rc = words->GetCount(&count);
  if (!rc) rc = words->GetFldCollection(fields.Out());
  if (!rc) rc = fields->GetField(kWordField, text.Out());
  if (!rc) rc = fields->GetField(kZtEntryLink, entry.Out());
  TextCollector texts(&m_texts);
  // Collects the WORD text of records 0 to count into m_texts, so m_texts[w] is record w.
  if (!rc) rc = words->VisitDataValues(text.Get(), 0, count, &texts);
  m_entries.resize(count);
  for (PRUint32 w = 0; !rc && w < count; ++w) {
    ztRef<ZTIRecord> record;
    ztRef<ZTIRecordSet> linked;
    rc = words->GetRecord(w, record.Out());
    if (!rc) {
      // Each headword's entries are kept as the pair the link field gives, and WriteWords writes
      // them back unchanged.
      rc = record->GetLinkFieldRange(entry.Get(), linked.Out(), &m_entries[w].first,
                                     &m_entries[w].second);
    }
  }
  // Any failing step, including one for a single record, becomes one error naming the table path.
  if (rc) return ZTError(rc, "[%s] Could not read the headwords of %s", kWho, path.c_str());
  return ZT_OK;
}

int ztAutoCompleteTables::FoldHeadwords(ztIStringSimplifier* folding) {
  m_folded.resize(m_texts.size());
  for (size_t w = 0; w < m_texts.size(); ++w) {
    // Stops at the first headword that cannot be folded; m_folded keeps its full size, with later
    // entries left empty.
    const int rc = Fold(folding, m_texts[w], &m_folded[w]);
    if (rc) return ZTError(rc, "[%s] Could not fold %s", kWho, m_texts[w].c_str());
  }
  return ZT_OK;
}

int ztAutoCompleteTables::KeysOf(PRUint32 w, ztIStringSimplifier* folding,
                                 std::vector<PRUint32>* keys) const {
  keys->clear();
  std::string foldedFirst;
  const int rc = FoldFirst(folding, m_texts[w], &foldedFirst);
  if (rc) return ZTError(rc, "[%s] Could not fold %s", kWho, m_texts[w].c_str());
  // The beginning is taken as written, fully folded, and with only its first character folded.
  // Sorting and unique then leave each key once; e.g. if "ab" folds to itself, all three spellings
  // give the same key and it is kept once.
  AddKey(m_texts[w], keys);
  AddKey(m_folded[w], keys);
  AddKey(foldedFirst, keys);
  std::sort(keys->begin(), keys->end());
  keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
  return ZT_OK;
}

int ztAutoCompleteTables::WriteWords(const std::string& directory,
                                     const std::vector<PRUint32>& order) const {
  ztCellRows rows(3);
  rows.Reserve(order.size());
  for (PRUint32 w : order) {
    // Row r gets the folded text as KEY and the original as TEXT, so row numbers match the r
    // values stored with the keys.
    rows.AddText(m_folded[w]);
    rows.AddText(m_texts[w]);
    rows.AddLink(m_entries[w].first, m_entries[w].second);
  }
  // The link target is relative to the autocomplete directory and reaches the headword list's
  // entry table.
  const std::string entries = std::string("../") + kZtHeadwordDir + "/" + kZtEntryTable;
  return ztWriteColumnTable(directory + "/words",
                            {{"KEY", 't', nullptr, nullptr, kZtTextBlock, kTextLevel},
                             {"TEXT", 't', nullptr, nullptr, kZtTextBlock, kTextLevel},
                             {"ENTRIES", 'l', entries.c_str()}},
                            rows, true, kPageSize);
}

int ztAutoCompleteTables::WriteKeys(const std::string& directory,
                                    std::vector<std::pair<PRUint32, PRUint32>>* keyWords) const {
  // Sorting by key, then by row, groups each key's rows together in ascending row order.
  std::sort(keyWords->begin(), keyWords->end());
  ztCellRows keys(2), words(1);
  words.Reserve(keyWords->size());
  // E.g. the pairs (5,0), (5,3), (9,1) give key rows 5→(0,2) and 9→(2,1), and keywords rows 0, 3,
  // 1.
  for (size_t i = 0; i < keyWords->size();) {
    size_t end = i + 1;
    while (end < keyWords->size() && (*keyWords)[end].first == (*keyWords)[i].first) ++end;
    keys.AddNumber((*keyWords)[i].first);
    keys.AddLink(static_cast<PRUint32>(words.GetRowCount()), static_cast<PRUint32>(end - i));
    for (; i < end; ++i) words.AddNumber((*keyWords)[i].second);
  }
  // keywords is written first; the keys table's WORDS link names it and carries its total row
  // count.
  int rc = ztWriteColumnTable(directory + "/keywords", {{"WORDNO", 'n', nullptr}}, words, false,
                              kPageSize);
  if (rc) return rc;
  return ztWriteColumnTable(
      directory + "/keys",
      {{"KEY", 'n', nullptr},
       {"WORDS", 'l', "keywords", nullptr, 0, -1, static_cast<PRInt64>(words.GetRowCount())}},
      keys, true, kPageSize);
}
