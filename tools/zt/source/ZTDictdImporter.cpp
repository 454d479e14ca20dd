/*
 * Turns a dictd index and its data file into a ZTSource. ImportData parses the index into records
 * and first passes over the database information records (headwords starting "00-database-" or
 * "00database"): it remembers their spans, takes the title from the short record, and switches to
 * GCIDE notation when any of them names GCIDE. A second pass hands every other record to
 * ztImportedEntries, skipping records whose span equals an information span. Build then calls
 * convert for each entry, which cuts out its article, picks its title and renders its HTML. The
 * source and summary are stored only when every step has succeeded.
 */
#include "tools/zt/source/ZTDictdImporter.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ZTErrors.h"
#include "tools/zt/source/detail/ztDictdIndex.h"
#include "tools/zt/source/detail/ztGcideNotations.h"
#include "tools/zt/source/ztFileBytes.h"
#include "tools/zt/source/ztImportedEntries.h"
#include "tools/zt/source/ztPlainTextHtml.h"
#include "tools/zt/source/ztTextEncoding.h"

namespace {

constexpr const char* kWho = "[ZTDictdImporter::Import]";

bool IsInfo(const std::string& headword) {
  // compare with a count past a short headword's end simply compares the whole headword, so
  // shorter headwords do not match.
  return headword.compare(0, 12, "00-database-") == 0 || headword.compare(0, 10, "00database") == 0;
}

bool IsShortName(const std::string& headword) {
  return headword == "00-database-short" || headword == "00databaseshort";
}

// GCIDE names itself in its database information ("The Collaborative International Dictionary
// of English", "Also referred to as GCIDE").
bool NamesGcide(const std::string& text) {
  return text.find("GCIDE") != std::string::npos ||
         text.find("Collaborative International Dictionary of English") != std::string::npos;
}

std::string Article(const std::string& data, const ztArticleSpan& span) {
  // The span is used as the index gives it; substr clips a size that runs past the end of data.
  std::string text =
      data.substr(static_cast<size_t>(span.m_uOffset), static_cast<size_t>(span.m_uSize));
  ztEnsureUtf8(&text);
  return text;
}

// The text of the "short" record: without its first line when that repeats the headword, with
// white space runs made one space.
std::string ShortName(const std::string& text, const std::string& headword) {
  // For example, "00-database-short\n  The Collaborative\n  Dictionary" skips the line holding the
  // headword and yields "The Collaborative Dictionary". When the headword line has no newline
  // after it, start becomes npos and the result is "", so the caller falls back to the name.
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start != std::string::npos && text.compare(start, headword.size(), headword) == 0) {
    start = text.find('\n', start);
  }
  std::string out;
  bool space = false;
  for (size_t i = start == std::string::npos ? text.size() : start; i < text.size(); ++i) {
    bool white = text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n';
    // A space goes in only between two non-blank runs, so leading and trailing white space add
    // none.
    if (!white && space && !out.empty()) out += ' ';
    if (!white) out += text[i];
    space = white;
  }
  return out;
}

// The headword that the article begins with, as a dictd article does, the longest one when
// several do; else the entry's first. Records of a dictionary may point phrases and run-on
// words into their main word's article ("Accidental color" into "Color"), and the index lists
// them first when they sort first.
std::string TitleOf(const std::string& article, const std::vector<std::string>& headwords) {
  // For example, the article "Accidental color\n..." with headwords {"Accidental", "Accidental
  // color"} matches both, since each is followed by white space, and the longer, "Accidental
  // color", is chosen. A headword followed by a letter, such as "Color" before "Colored", does not
  // count.
  size_t start = article.find_first_not_of(" \t\r\n");
  const std::string* best = nullptr;
  for (const std::string& headword : headwords) {
    if (start == std::string::npos || article.compare(start, headword.size(), headword) != 0) {
      continue;
    }
    size_t after = start + headword.size();
    bool ends = after == article.size() || article[after] == ' ' || article[after] == '\t' ||
                article[after] == '\r' || article[after] == '\n';
    if (ends && (!best || headword.size() > best->size())) best = &headword;
  }
  // The fallback reads headwords[0], so each entry must bring at least one headword.
  return best ? *best : headwords[0];
}

}  // namespace

int ZTDictdImporter::Import(const std::string& indexPath, const std::string& dictPath,
                            ZTSource* pSource, ZTImportSummary* pSummary) {
  std::string index;
  std::string data;
  int rv = ztReadFileBytes(indexPath, kWho, &index);
  // The data is read only when the index was read successfully.
  if (rv == ZT_OK) rv = ztReadMaybeGzip(dictPath, kWho, &data);
  if (rv != ZT_OK) return rv;
  return ImportData(index, indexPath, data, dictPath, pSource, pSummary);
}

int ZTDictdImporter::ImportData(const std::string& index, const std::string& indexFile,
                                const std::string& data, const std::string& dataFile,
                                ZTSource* pSource, ZTImportSummary* pSummary) {
  std::vector<ztDictdRecord> records;
  int rv = ztParseDictdIndex(index, indexFile, data.size(), dataFile, &records);
  if (rv != ZT_OK) return rv;
  ZTSource source;
  source.m_manifest.m_name = ztFileStem(indexFile, ".index");
  // Information records are recognized later by (offset, size), so any record pointing at the same
  // bytes as one of them is counted as information and left out.
  std::set<std::pair<PRUint64, PRUint64>> infoSpans;
  ztTextNotation notation = ztTextNotation::kPlain;
  for (const ztDictdRecord& record : records) {
    if (!IsInfo(record.m_headword)) continue;
    infoSpans.emplace(record.m_span.m_uOffset, record.m_span.m_uSize);
    const std::string info = Article(data, record.m_span);
    if (IsShortName(record.m_headword)) {
      // When several short records exist, the last one in index order sets the title.
      source.m_manifest.m_title = ShortName(info, record.m_headword);
    }
    // Once any information record names GCIDE, the notation stays kGcide.
    if (NamesGcide(info)) notation = ztTextNotation::kGcide;
  }
  if (notation == ztTextNotation::kGcide) source.m_manifest.m_separators = ztGcideSeparators();
  if (source.m_manifest.m_title.empty()) source.m_manifest.m_title = source.m_manifest.m_name;
  ZTImportSummary summary;
  ztImportedEntries entries(&summary);
  for (ztDictdRecord& record : records) {
    if (infoSpans.count(std::make_pair(record.m_span.m_uOffset, record.m_span.m_uSize))) {
      ++summary.m_uInfo;
      continue;
    }
    // Only the headwords of the records kept go through ztEnsureUtf8.
    ztEnsureUtf8(&record.m_headword);
    entries.Add(record.m_headword, record.m_span);
  }
  // Build calls this for entry i; the article is cut from data again on each call rather than
  // kept.
  auto convert = [&](size_t i, const ztHeadwordIndex& headwords, ZTSourceEntry* entry) {
    const std::string article = Article(data, entries.GetSpan(i));
    entry->m_title = TitleOf(article, entry->m_headwords);
    ztPlainTextHtml(article, &headwords, &entry->m_html, &entry->m_see, notation);
    return ZT_OK;
  };
  // On failure, *pSource and *pSummary are left untouched.
  rv = entries.Build(convert, &source.m_entries);
  if (rv != ZT_OK) return rv;
  *pSource = std::move(source);
  *pSummary = summary;
  return ZT_OK;
}
