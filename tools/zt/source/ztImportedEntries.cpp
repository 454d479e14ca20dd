/*
 * Collects index records into entries keyed by article span, merging records that share offset and
 * size, and counts each record in the import summary. Build first indexes every headword. It then
 * numbers and converts the entries in order and removes each entry's references to its own
 * headwords. Afterwards this object is left empty.
 */
#include "tools/zt/source/ztImportedEntries.h"

#include <algorithm>

#include "core/ZTErrors.h"

namespace {

bool Has(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Drops the references of an entry to its own headwords.
void DropSelfReferences(ZTSourceEntry* entry) {
  auto own = [entry](const std::string& word) { return Has(entry->m_headwords, word); };
  entry->m_see.erase(std::remove_if(entry->m_see.begin(), entry->m_see.end(), own),
                     entry->m_see.end());
}

}  // namespace

size_t ztImportedEntries::Add(const std::string& headword, const ztArticleSpan& span) {
  ++m_pSummary->m_uRead;
  // The span map gives the entry number for an (offset, size) pair seen before; a new pair takes
  // the next index, m_entries.size().
  auto found = m_bySpan.emplace(std::make_pair(span.m_uOffset, span.m_uSize), m_entries.size());
  if (!found.second) {
    ++m_pSummary->m_uMerged;
    ZTSourceEntry& entry = m_entries[found.first->second];
    // A repeated headword for the same span still counts as read and merged, but is not listed
    // twice.
    if (!Has(entry.m_headwords, headword)) entry.m_headwords.push_back(headword);
    return found.first->second;
  }
  ++m_pSummary->m_uKept;
  m_entries.emplace_back();
  m_entries.back().m_headwords.push_back(headword);
  m_spans.push_back(span);
  return m_entries.size() - 1;
}

void ztImportedEntries::AddVariant(size_t i, const std::string& form) {
  ZTSourceEntry& entry = m_entries[i];
  if (Has(entry.m_headwords, form) || Has(entry.m_variants, form)) return;
  entry.m_variants.push_back(form);
  ++m_pSummary->m_uVariants;
}

int ztImportedEntries::Build(const Converter& convert, std::vector<ZTSourceEntry>* out) {
  ztHeadwordIndex headwords;
  for (const ZTSourceEntry& entry : m_entries) {
    for (const std::string& word : entry.m_headwords) headwords.Add(word);
  }
  for (size_t i = 0; i < m_entries.size(); ++i) {
    ZTSourceEntry& entry = m_entries[i];
    entry.m_id = std::to_string(i + 1);
    // m_headwords always holds the headword from Add, so the title is the first one recorded for
    // the span.
    entry.m_title = entry.m_headwords[0];
    int rv = convert(i, headwords, &entry);
    if (rv != ZT_OK) return rv;
    DropSelfReferences(&entry);
  }
  *out = std::move(m_entries);
  m_entries.clear();
  m_spans.clear();
  m_bySpan.clear();
  return ZT_OK;
}
