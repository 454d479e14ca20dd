#include "tools/writer/ZTWordListBuilder.h"

#include <prmem.h>

#include <algorithm>
#include <utility>

#include "core/ZTErrors.h"
#include "core/ztIStringSimplifier.h"
#include "tools/writer/detail/ztColumnTable.h"
#include "tools/writer/detail/ztKeyRuns.h"
#include "tools/writer/detail/ztSpooledRows.h"

namespace {

const char kWho[] = "ZTWordListBuilder::Write";
const PRUint32 kLinkPageSize = 64;
// The tables that links lead to hold only numbers: read whole when they open (up to
// kZtReadWholeLimit, on demand beyond), each link's records are then shared from memory.
const char kLinkTableMode[] = "PREMAPPED";
// Blocks of sorted words and keys: their repeats are short and near, which level 1 finds as
// well as level 2 (it stores them 1 % smaller, in less time).
const int kTextLevel = 1;

// The sorters of keys that hold keys at once, each within its share of the budget.
const size_t kSorters = 3;

std::string Reversed(const std::string& key) {
  return std::string(key.rbegin(), key.rend());
}

std::string Section(const std::string& directory, const char* section, const char* table,
                    const char* lines) {
  return std::string("[") + section + "]\nRSURL=native:" + directory + "/" + table + "\n" + lines;
}

bool ValidWord(int word, size_t count) {
  return word >= 0 && static_cast<size_t>(word) < count;
}

}  // namespace

size_t ZTWordListBuilder::KeyShare() const {
  return m_uKeyBudget / kSorters;
}

int ZTWordListBuilder::CheckLinks() const {
  for (size_t i = 0; i < m_words.size(); ++i) {
    const ZTBuilderWord& word = m_words[i];
    if (word.m_iSee >= 0 && !ValidWord(word.m_iSee, m_words.size())) {
      return ZTError(ZT_E_INVALID, "[%s] word %u refers to word %d; there are %u words", kWho,
                     static_cast<unsigned>(i), word.m_iSee, static_cast<unsigned>(m_words.size()));
    }
    if (!m_bCrossReferences && (word.m_iSee >= 0 || !word.m_variants.empty())) {
      return ZTError(ZT_E_INVALID, "[%s] word %u has links but the list has no cross references",
                     kWho, static_cast<unsigned>(i));
    }
    for (int variant : word.m_variants) {
      if (!ValidWord(variant, m_words.size())) {
        return ZTError(ZT_E_INVALID, "[%s] word %u has the variant %d; there are %u words", kWho,
                       static_cast<unsigned>(i), variant, static_cast<unsigned>(m_words.size()));
      }
    }
  }
  return ZT_OK;
}

int ZTWordListBuilder::WriteKeyed(const std::string& path, const char* numField,
                                  const ztRowSource& rows) const {
  return ztWriteColumnTable(
      path, {{"KEY", 't', nullptr, nullptr, m_uTextBlock, kTextLevel}, {numField, 'n', nullptr}},
      rows, true, m_uPageSize, nullptr, m_bCompressRecords);
}

// The keys, sorted, each with its number.
int ZTWordListBuilder::WriteKeyed(const std::string& directory, const char* table,
                                  const char* numField, ztKeyRuns* keys) const {
  ztSpooledRows rows(2);
  int rc = rows.Open(directory);
  if (!rc) {
    rc = keys->Merge([&rows](const std::string& key, PRUint32 number) {
      rows.AddText(key);
      rows.AddNumber(number);
      return rows.GetError();
    });
  }
  if (!rc) rc = rows.Finish();
  return rc ? rc : WriteKeyed(directory + "/" + table, numField, rows);
}

void ZTWordListBuilder::SetWordLink(const std::string& field, const std::string& table,
                                    PRInt64 linkedRows) {
  m_linkField = field;
  m_linkTable = table;
  m_iLinkRows = linkedRows;
}

// The rows of the word table, made from the words as they are read rather than gathered: WORD,
// then SEE and VARIANTS with cross references, then the word link when there is one. The rows
// are read in order (to size the fields, then to write them): each one's variants begin where
// the previous one's end.
class ZTWordListBuilder::WordRows : public ztRowSource {
 public:
  WordRows(const ZTWordListBuilder& builder, size_t columns)
      : m_builder(builder), m_uColumns(columns) {}

  size_t GetColumnCount() const override { return m_uColumns; }
  size_t GetRowCount() const override { return m_builder.m_words.size(); }
  const ztCell& Get(size_t row, size_t column) const override {
    const std::vector<ZTBuilderWord>& words = m_builder.m_words;
    if (row != m_uRow) {
      const bool next = row > 0 && row == m_uRow + 1;
      m_uFirstVariant = next ? m_uFirstVariant + words[m_uRow].m_variants.size() : 0;
      for (size_t r = 0; !next && r < row; ++r) m_uFirstVariant += words[r].m_variants.size();
      m_uRow = row;
    }
    const ZTBuilderWord& word = words[row];
    if (!m_builder.m_bCrossReferences && column > 0) ++column;  // no SEE nor VARIANTS
    if (!m_builder.m_bCrossReferences && column > 1) ++column;
    m_cell = {nullptr, 0, 0};
    if (column == 0) m_cell.m_pText = &word.m_text;
    if (column == 1) m_cell.m_uNum = word.m_iSee < 0 ? static_cast<PRUint32>(row) : word.m_iSee;
    if (column == 2) {
      m_cell = {nullptr, static_cast<PRUint32>(m_uFirstVariant),
                static_cast<PRUint32>(word.m_variants.size())};
    }
    if (column == 3) m_cell = {nullptr, word.m_uLinkFirst, word.m_uLinkCount};
    return m_cell;
  }

 private:
  const ZTWordListBuilder& m_builder;
  size_t m_uColumns;
  mutable ztCell m_cell{nullptr, 0, 0};
  mutable size_t m_uRow = static_cast<size_t>(-1);  // the row last read
  mutable size_t m_uFirstVariant = 0;               // where its variants begin
};

int ZTWordListBuilder::WriteWords(const std::string& directory) const {
  const bool linked = !m_linkField.empty();
  ztCellRows variants(1);
  for (const ZTBuilderWord& word : m_words) {
    for (int v : word.m_variants) variants.AddNumber(static_cast<PRUint32>(v));
  }
  std::vector<ztColumn> columns = {{"WORD", 't', nullptr, nullptr, m_uTextBlock, kTextLevel}};
  if (m_bCrossReferences) {
    columns.push_back({"SEE", 'n', nullptr});
    columns.push_back({"VARIANTS", 'l', "variants", nullptr, 0, -1,
                       static_cast<PRInt64>(variants.GetRowCount())});
  }
  if (linked) {
    columns.push_back({m_linkField.c_str(), 'l', m_linkTable.c_str(), nullptr, 0, -1, m_iLinkRows});
  }
  int rc = m_bCrossReferences
               ? ztWriteColumnTable(directory + "/variants", {{"WORDNO", 'n', nullptr}}, variants,
                                    false, kLinkPageSize, kLinkTableMode)
               : ZT_OK;
  if (rc) return rc;
  return ztWriteColumnTable(directory + "/words", columns, WordRows(*this, columns.size()), false,
                            kLinkPageSize, nullptr, m_bCompressRecords);
}

// The simplified text goes through *ppcBuffer (an NSPR buffer of *puSize bytes, grown as
// needed, which the caller frees) into *pOut.
int ZTWordListBuilder::Simplified(const std::string& text, char** ppcBuffer, PRUint32* puSize,
                                  std::string* pOut) const {
  const int rc = m_pSimplifier->SimplifyOutputRealloc(text.c_str(), ppcBuffer, puSize);
  if (rc) return ZTError(rc, "[%s] Could not simplify the key %s", kWho, text.c_str());
  pOut->assign(*ppcBuffer);
  return ZT_OK;
}

// The simplified keys, each with the range of its exact lookup records in "caplinks": sorted,
// the records of one key follow each other in ascending order.
int ZTWordListBuilder::WriteSimplified(const std::string& directory, ztKeyRuns* simplified) const {
  ztSpooledRows caps(2), links(1);
  ztKeyRuns reversed(KeyShare(), directory);
  int rc = caps.Open(directory);
  if (!rc) rc = links.Open(directory);
  std::string last;
  PRUint32 first = 0, count = 0, keys = 0;
  const auto endKey = [&]() {
    caps.AddText(last);
    caps.AddLink(first, count);
    return reversed.Add(Reversed(last), keys++);
  };
  if (!rc) {
    rc = simplified->Merge([&](const std::string& key, PRUint32 record) {
      int added = ZT_OK;
      if (count > 0 && key != last) {
        added = endKey();
        first += count;
        count = 0;
      }
      if (count == 0) last = key;
      ++count;
      links.AddNumber(record);
      return added ? added : links.GetError();
    });
  }
  if (!rc && count > 0) rc = endKey();
  if (!rc) rc = links.Finish();
  if (!rc) rc = caps.Finish();
  if (!rc) {
    rc = ztWriteColumnTable(directory + "/caplinks", {{"LOOKUPNO", 'n', nullptr}}, links, false,
                            kLinkPageSize, kLinkTableMode);
  }
  if (!rc) {
    rc = ztWriteColumnTable(
        directory + "/caplookup",
        {{"KEY", 't', nullptr, nullptr, m_uTextBlock, kTextLevel},
         {"TARGETS", 'l', "caplinks", nullptr, 0, -1, static_cast<PRInt64>(links.GetRowCount())}},
        caps, true, m_uPageSize, nullptr, m_bCompressRecords);
  }
  return rc ? rc : WriteKeyed(directory, "revcaplookup", "CAPNO", &reversed);
}

std::string ZTWordListBuilder::Configuration(const std::string& directory) const {
  std::string text = Section(directory, "WORDTABLE", "words", "");
  text += Section(directory, "LOOKUPTABLE", "lookup", "FIELD=WORDNO\nTEXTTOKENFIELD=KEY\n");
  text += Section(directory, "REVLOOKUPTABLE", "revlookup", "FIELD=LOOKUPNO\n");
  if (m_pSimplifier) {
    text += Section(directory, "CAPLOOKUPTABLE", "caplookup", "FIELD=TARGETS\nSUBFIELD=LOOKUPNO\n");
    text += Section(directory, "REVCAPLOOKUPTABLE", "revcaplookup", "FIELD=CAPNO\n");
  }
  return text + m_extra;
}

// The exact keys are sorted, and read in order to write the lookup table while the reversed
// and simplified keys are given to sorters of their own.
int ZTWordListBuilder::WriteLookups(const std::string& directory) const {
  ztKeyRuns exact(KeyShare(), directory), reversed(KeyShare(), directory),
      simplified(KeyShare(), directory);
  int rc = ZT_OK;
  for (size_t i = 0; !rc && i < m_words.size(); ++i) {
    rc = exact.Add(m_words[i].m_text, static_cast<PRUint32>(i));
  }
  ztSpooledRows lookup(2);
  if (!rc) rc = lookup.Open(directory);
  char* buffer = nullptr;
  PRUint32 size = 0, record = 0;
  std::string key;
  if (!rc) {
    rc = exact.Merge([&](const std::string& text, PRUint32 word) {
      lookup.AddText(text);
      lookup.AddNumber(word);
      int added = reversed.Add(Reversed(text), record);
      if (!added && m_pSimplifier) added = Simplified(text, &buffer, &size, &key);
      if (!added && m_pSimplifier) added = simplified.Add(key, record);
      ++record;
      return added ? added : lookup.GetError();
    });
  }
  PR_Free(buffer);
  if (!rc) rc = lookup.Finish();
  if (!rc) rc = WriteKeyed(directory + "/lookup", "WORDNO", lookup);
  if (!rc) rc = WriteKeyed(directory, "revlookup", "LOOKUPNO", &reversed);
  if (!rc && m_pSimplifier) rc = WriteSimplified(directory, &simplified);
  return rc;
}

int ZTWordListBuilder::Write(const std::string& directory, std::string* pConfigPath) const {
  int rc = CheckLinks();
  if (!rc) rc = WriteWords(directory);
  if (!rc) rc = WriteLookups(directory);
  const std::string path = directory + "/wordlist.cfg";
  if (!rc) {
    rc = ztWriteTextFile(path, Configuration(m_configDir.empty() ? directory : m_configDir), kWho);
  }
  if (!rc) *pConfigPath = path;
  return rc;
}
