// Writes a large source made from GCIDE (Debian's dict-gcide): its entries FACTOR times over,
// every copy after the first with identifiers, headwords, variants and titles of its own and a
// quarter of its longer words changed, so that the vocabulary grows with the source as a real
// corpus's does and look-ups meet as many distinct headwords as there are entries.
//
//   large_source FACTOR OUT [GCIDE]
//
// OUT (a new directory) gets manifest.json and entries.jsonl; GCIDE names the dictd files
// without ".index" / ".dict.dz" (default /usr/share/dictd/gcide).
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/zt/source/ZTDictdImporter.h"

namespace {

// Words this long or longer may be changed in a copy: one in kChangedEvery of them is.
const size_t kChangeableLength = 4;
const size_t kChangedEvery = 4;

bool Letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What copy number copy appends to what it changes: "zq" and the number in letters.
std::string Suffix(unsigned copy) {
  std::string letters;
  for (; copy; copy /= 26) letters.insert(letters.begin(), static_cast<char>('a' + copy % 26));
  return "zq" + letters;
}

// The word as copy spells it: changed (suffixed) in one copy of kChangedEvery.
std::string Word(const std::string& word, unsigned copy, const std::string& suffix) {
  if (word.size() < kChangeableLength) return word;
  const size_t hash = std::hash<std::string>()(word + '/' + std::to_string(copy));
  return hash % kChangedEvery == 0 ? word + suffix : word;
}

// The article's text with its words changed; tags and character references stay as they are.
std::string Html(const std::string& html, unsigned copy, const std::string& suffix) {
  std::string out;
  out.reserve(html.size() + html.size() / 16);
  for (size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<' || c == '&') {
      const size_t end = html.find(c == '<' ? '>' : ';', i);
      const size_t stop = end == std::string::npos ? html.size() : end + 1;
      out.append(html, i, stop - i);
      i = stop;
    } else if (Letter(c)) {
      size_t end = i;
      while (end < html.size() && Letter(html[end])) ++end;
      out += Word(html.substr(i, end - i), copy, suffix);
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

nlohmann::json Spellings(const std::vector<std::string>& words, const std::string& suffix) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& word : words) list.push_back(word + suffix);
  return list;
}

nlohmann::json Entry(const ZTSourceEntry& entry, unsigned copy) {
  const std::string suffix = copy ? Suffix(copy) : std::string();
  nlohmann::json line = {{"id", copy ? entry.m_id + "-" + std::to_string(copy) : entry.m_id},
                         {"headwords", Spellings(entry.m_headwords, suffix)},
                         {"html", copy ? Html(entry.m_html, copy, suffix) : entry.m_html}};
  if (!entry.m_variants.empty()) line["variants"] = Spellings(entry.m_variants, suffix);
  // Cross-references lead to the first copy's headwords, which all copies share.
  if (!entry.m_see.empty()) line["see"] = entry.m_see;
  if (!entry.m_title.empty()) line["title"] = entry.m_title + suffix;
  if (entry.m_iTitleLevel) line["level"] = entry.m_iTitleLevel;
  return line;
}

int Write(const ZTSource& source, unsigned factor, const std::string& out) {
  if (mkdir(out.c_str(), 0755) != 0) {
    std::fprintf(stderr, "large_source: could not create %s\n", out.c_str());
    return 1;
  }
  std::ofstream manifest(out + "/manifest.json");
  manifest << nlohmann::json({{"name", source.m_manifest.m_name + "x" + std::to_string(factor)},
                              {"title", source.m_manifest.m_title},
                              {"language", "en"}})
                  .dump()
           << "\n";
  std::ofstream entries(out + "/entries.jsonl");
  for (unsigned copy = 0; copy < factor; ++copy) {
    for (const ZTSourceEntry& entry : source.m_entries)
      entries << Entry(entry, copy).dump() << "\n";
  }
  entries.flush();
  return manifest && entries ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int factor = argc >= 3 ? std::atoi(argv[1]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: large_source FACTOR OUT [GCIDE]\n");
    return 2;
  }
  const std::string gcide = argc > 3 ? argv[3] : "/usr/share/dictd/gcide";
  ZTSource source;
  ZTImportSummary summary;
  if (ZTDictdImporter().Import(gcide + ".index", gcide + ".dict.dz", &source, &summary)) {
    std::fprintf(stderr, "large_source: could not import %s\n", gcide.c_str());
    return 1;
  }
  return Write(source, static_cast<unsigned>(factor), argv[2]);
}
