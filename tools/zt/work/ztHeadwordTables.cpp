#include "tools/zt/work/ztHeadwordTables.h"

#include <malloc.h>
#include <prmem.h>

#include <algorithm>
#include <utility>

#include "core/ZTErrors.h"
#include "core/ztIStringSimplifier.h"
#include "tools/writer/detail/ztColumnTable.h"
#include "tools/writer/detail/ztKeyRuns.h"
#include "tools/zt/work/ztWorkLayout.h"

PRUint32 ztHeadwordTables::Word(const std::string& text) {
  const PRUint32 number = m_numbers.Number(text);
  if (number == m_see.size()) m_see.push_back(-1);
  return number;
}

void ztHeadwordTables::AddEntry(const ZTSourceEntry& entry, PRUint32 number) {
  if (entry.m_headwords.empty()) return;
  const PRUint32 main = Word(entry.m_headwords[0]);
  for (size_t i = 1; i < entry.m_headwords.size(); ++i) {
    AddSpelling(main, entry.m_headwords[i], number);
  }
  for (const std::string& variant : entry.m_variants) AddSpelling(main, variant, number);
  m_entries.emplace_back(main, number);
}

void ztHeadwordTables::AddSpelling(PRUint32 main, const std::string& spelling, PRUint32 number) {
  const PRUint32 other = Word(spelling);
  if (other == main) return;
  m_variants.emplace_back(main, other);
  if (m_see[other] < 0) m_see[other] = static_cast<int>(main);
  m_entries.emplace_back(other, number);
}

std::vector<PRUint32> ztHeadwordTables::Grouped(const Pairs& pairs, PRUint32 groups,
                                                std::vector<PRUint32>* pSeconds) {
  std::vector<PRUint32> starts(static_cast<size_t>(groups) + 1, 0);
  for (const auto& pair : pairs) ++starts[pair.first + 1];
  for (PRUint32 g = 0; g < groups; ++g) starts[g + 1] += starts[g];
  pSeconds->resize(pairs.size());
  std::vector<PRUint32> next(starts.begin(), starts.end() - 1);
  for (const auto& pair : pairs) (*pSeconds)[next[pair.first]++] = pair.second;
  return starts;
}

// The words renumbered in the order of their simplified keys and texts, their links renumbered
// with them; *pOrder gets the old number of each new one.
int ztHeadwordTables::SortedWords(const std::string& directory, ztIStringSimplifier* simplifier,
                                  std::vector<PRUint32>* pOrder,
                                  std::vector<ZTBuilderWord>* pWords) {
  std::vector<PRUint32>& order = *pOrder;
  {
    // The simplified key, a NUL (below every byte of a text) and the text: ordered as the pair.
    ztKeyRuns keys(m_uKeyBudget, directory);
    char* buffer = nullptr;
    PRUint32 size = 0;
    int rc = ZT_OK;
    for (PRUint32 w = 0; rc == ZT_OK && w < m_numbers.GetCount(); ++w) {
      const std::string_view text = m_numbers.Word(w);  // followed by a NUL
      rc = simplifier->SimplifyOutputRealloc(text.data(), &buffer, &size);
      if (rc) rc = ZTError(rc, "[zt build] Could not simplify the headword %s", text.data());
      if (rc == ZT_OK) rc = keys.Add(std::string(buffer).append(1, '\0').append(text), w);
    }
    PR_Free(buffer);
    order.reserve(m_numbers.GetCount());
    if (rc == ZT_OK) {
      rc = keys.Merge([&order](const std::string&, PRUint32 w) {
        order.push_back(w);
        return ZT_OK;
      });
    }
    if (rc) return rc;
  }
  std::vector<int> renumbered(order.size());
  for (PRUint32 w = 0; w < order.size(); ++w) renumbered[order[w]] = static_cast<int>(w);
  std::vector<PRUint32> variants;
  const std::vector<PRUint32> starts =
      Grouped(m_variants, static_cast<PRUint32>(order.size()), &variants);
  Pairs().swap(m_variants);
  std::vector<ZTBuilderWord>& words = *pWords;
  words.resize(order.size());
  for (PRUint32 w = 0; w < order.size(); ++w) {
    const PRUint32 old = order[w];
    ZTBuilderWord& word = words[w];
    word.m_text = m_numbers.Word(old);
    word.m_iSee = m_see[old] < 0 ? -1 : renumbered[m_see[old]];
    // Each variant once, where it first came.
    for (PRUint32 v = starts[old]; v < starts[old + 1]; ++v) {
      const int variant = renumbered[variants[v]];
      if (std::find(word.m_variants.begin(), word.m_variants.end(), variant) ==
          word.m_variants.end()) {
        word.m_variants.push_back(variant);
      }
    }
  }
  // The texts are all in the words now: the table that numbered them goes.
  m_numbers = ztWordNumbers();
  return ZT_OK;
}

// The words in their order, and the table of their entries.
int ztHeadwordTables::WriteEntries(const std::string& directory, ztIStringSimplifier* simplifier,
                                   std::vector<ZTBuilderWord>* pWords, PRUint32* puLinked) {
  std::vector<ZTBuilderWord>& words = *pWords;
  std::vector<PRUint32> order;
  int rc = SortedWords(directory, simplifier, &order, &words);
  if (rc) return rc;
  // The words, with their texts, are all in words now: the gathered links go.
  std::vector<int>().swap(m_see);
  std::vector<PRUint32> entries;
  const std::vector<PRUint32> starts =
      Grouped(m_entries, static_cast<PRUint32>(words.size()), &entries);
  Pairs().swap(m_entries);
  ztCellRows rows(1);
  for (size_t w = 0; w < words.size(); ++w) {
    // An entry comes once however many of its spellings are this word's (they come together).
    const PRUint32 first = static_cast<PRUint32>(rows.GetRowCount());
    for (PRUint32 e = starts[order[w]]; e < starts[order[w] + 1]; ++e) {
      if (e == starts[order[w]] || entries[e] != entries[e - 1]) rows.AddNumber(entries[e]);
    }
    words[w].m_uLinkFirst = first;
    words[w].m_uLinkCount = static_cast<PRUint32>(rows.GetRowCount()) - first;
  }
  *puLinked = static_cast<PRUint32>(rows.GetRowCount());
  // Read whole when the work opens, up to kZtReadWholeLimit: every look-up follows links into it.
  return ztWriteColumnTable(directory + "/" + kZtEntryTable, {{kZtEntryField, 'n', nullptr}}, rows,
                            false, 64, "PREMAPPED");
}

int ztHeadwordTables::Write(const std::string& directory, ztIStringSimplifier* simplifier,
                            const char* simplifierUrl) {
  std::vector<ZTBuilderWord> words;
  PRUint32 linked = 0;  // the entry table's records
  int rc = WriteEntries(directory, simplifier, &words, &linked);
  if (rc) return rc;
  // What the sorting and the entries freed goes back to the system before the lookup tables
  // are sorted: held by the allocator, it added to their peak.
  malloc_trim(0);
  ZTWordListBuilder builder;
  builder.SetWords(std::move(words));
  builder.SetSimplifier(simplifier);
  builder.SetKeyBudget(m_uKeyBudget);
  builder.SetPageSize(32);
  builder.SetTextBlockSize(kZtTextBlock);
  builder.SetWordLink(kZtEntryLink, kZtEntryTable, linked);
  builder.AddConfiguration("[WILDCARDS]\nSINGLEWILDCARD=0x3f\nMULTIPLEWILDCARD=0x2a\n");
  // The simplifier the simplified tables' keys were made with.
  builder.AddConfiguration(std::string("[CAPLOOKUPTABLE]\nSIMPURL=") + simplifierUrl + "\n");
  builder.SetConfigDirectory(".");
  std::string config;
  return builder.Write(directory, &config);
}
