/*
 * Drives the interactive reader: Handle sorts each typed line into help, a full-text search,
 * opening a numbered result, or a headword lookup, and dispatches it. RunSearch keeps the query
 * and its listed hits in m_query and m_results, and OpenResult later reads them to open a result
 * with that query's hits highlighted. ShowWord looks a headword up exactly and prints each
 * distinct article; when nothing matches, it falls back to ShowNearest, which calls Complete on
 * ever shorter prefixes. Every engine call here is preceded by ClearEngineLog, so a failure
 * message carries only that call's engine reason.
 */
#include "tools/zt/cli/ztReader.h"

#include <cstdio>

#include "tools/zt/cli/ztTool.h"
#include "tools/zt/cli/ztWorkArguments.h"
#include "tools/zt/work/ztHtmlRender.h"

namespace {

// Limit passed both to the exact lookup in ShowWord and to the full-text search in RunSearch.
const PRUint32 kResultsShown = 20;
// How many begins-with headwords ShowNearest asks Complete for.
const PRUint32 kNearestShown = 10;

const char kHelp[] =
    "  WORD      the article of WORD (accents and case do not matter); Tab completes\n"
    "  /QUERY    full-text search: words, wildcards ? and *, \"phrases\", or, and, not,\n"
    "            near, before; the results are numbered\n"
    "  N         open result N of the last search, its hits highlighted\n"
    "  ? :help   this help\n"
    "  :q        quit (or Ctrl-D)\n";

// Strips spaces and tabs at both ends; all-blank text gives "". For example, "  /butter \t"
// becomes "/butter".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Removes one whole UTF-8 character: first the trailing continuation bytes (10xxxxxx), then the
// lead byte. For example, "café" ends in C3 A9, so A9 goes in the loop and C3 after it, leaving
// "caf".
void DropLastCharacter(std::string* pText) {
  while (!pText->empty() && (static_cast<unsigned char>(pText->back()) & 0xC0) == 0x80) {
    pText->pop_back();
  }
  if (!pText->empty()) pText->pop_back();
}

}  // namespace

void ztReader::PrintHelp() {
  ztTool::Print(kHelp);
}

// Returns false only for :q or :quit, which ends the caller's reading loop. The order of tests
// matters: a number opens a result only once a search has set m_query, so before any search "12"
// is looked up as a word; a line starting with ':' that is no known command is reported rather
// than looked up.
bool ztReader::Handle(const std::string& typed) {
  const std::string line = Trimmed(typed);
  PRUint32 number = 0;
  if (line.empty()) return true;
  if (line == ":q" || line == ":quit") {
    return false;
  } else if (line == "?" || line == ":help") {
    PrintHelp();
  } else if (line[0] == '/') {
    RunSearch(Trimmed(line.substr(1)));
  } else if (!m_query.empty() && ztParseNumber(line, &number)) {
    OpenResult(number);
  } else if (line[0] == ':') {
    ztTool::Printf("unknown command %s; ? shows the help\n", line.c_str());
  } else {
    ShowWord(line);
  }
  // Flushed so that everything printed for this line is out before the editor reads the next one.
  std::fflush(stdout);
  return true;
}

// Serves both Tab completion and ShowNearest with a case-insensitive begins-with lookup of the
// prefix. Empty, search ('/') and command (':') prefixes get no suggestions, and a failed lookup
// yields an empty list with no message.
std::vector<std::string> ztReader::Complete(const std::string& prefix, size_t limit) const {
  std::vector<ZTWorkHeadword> hits;
  std::vector<std::string> words;
  if (prefix.empty() || prefix[0] == '/' || prefix[0] == ':') return words;
  ztTool::ClearEngineLog();
  if (m_pWork->Lookup(prefix, ZTWork::kBegins, false, static_cast<PRUint32>(limit), &hits)) {
    return words;
  }
  for (const ZTWorkHeadword& hit : hits) {
    // Only adjacent repeats are dropped, so a headword with several entries is offered once only
    // when Lookup returns those entries next to each other.
    if (words.empty() || words.back() != hit.m_headword) words.push_back(hit.m_headword);
  }
  return words;
}

// Every entry the word leads to, one after the other.
void ztReader::ShowWord(const std::string& word) {
  std::vector<ZTWorkHeadword> hits;
  ztTool::ClearEngineLog();
  if (const int rc = m_pWork->Lookup(word, ZTWork::kExact, false, kResultsShown, &hits)) {
    ztTool::Fail("could not look up " + word, rc, false);
    return;
  }
  // No exact entry: suggestions are printed instead of an article.
  if (hits.empty()) return ShowNearest(word);
  for (size_t i = 0; i < hits.size(); ++i) {
    // A hit that leads to the same file record as the hit before it is skipped, so an article
    // shared by several entries prints once. Only adjacent repeats are caught, and a blank line
    // separates the articles.
    if (i > 0 && hits[i].m_uFile == hits[i - 1].m_uFile) continue;
    if (i > 0) ztTool::Print("\n");
    ShowArticle(hits[i].m_uFile, "");
  }
}

// The headwords beginning like the word, the word shortened until some are found.
void ztReader::ShowNearest(const std::string& word) {
  std::vector<std::string> nearest;
  // Drops one character per pass until Complete finds something or the prefix is empty. For
  // example, "buttre" tries "buttre", then "buttr", then "butt", and so on. If every prefix fails,
  // only "no entry for buttre" is printed.
  for (std::string prefix = word; !prefix.empty() && nearest.empty(); DropLastCharacter(&prefix)) {
    nearest = Complete(prefix, kNearestShown);
  }
  ztTool::Printf("no entry for %s", word.c_str());
  for (size_t i = 0; i < nearest.size(); ++i) {
    ztTool::Printf("%s%s", i == 0 ? "; nearest: " : ", ", nearest[i].c_str());
  }
  ztTool::Print("\n");
}

void ztReader::ShowArticle(PRUint32 file, const std::string& query) {
  std::string html;
  ztTool::ClearEngineLog();
  if (const int rc = m_pWork->Article(file, query, &html)) {
    ztTool::Fail("could not show document " + std::to_string(file), rc, false);
    return;
  }
  // The engine's HTML is turned into terminal text, with the mark strings around highlighted hits;
  // the empty query passed by ShowWord highlights nothing.
  ztTool::Printf("%s\n", ztHtmlToText(html, ztMarkOpen(), ztMarkClose()).c_str());
}

void ztReader::RunSearch(const std::string& query) {
  if (query.empty()) {
    ztTool::Print("/ takes a query, such as /butter and sauce\n");
    return;
  }
  PRUint32 total = 0;
  std::vector<ZTWorkHit> hits;
  ztTool::ClearEngineLog();
  if (const int rc = m_pWork->Search(query, kResultsShown, &total, &hits)) {
    ztTool::Fail("could not search for " + query, rc, false);
    return;
  }
  // The previous query and results are replaced only after a successful search, so after a failed
  // search the earlier result numbers still open the earlier results.
  m_query = query;
  m_results = hits;
  // For example, a total of 57 with 20 hits listed prints "57 found, the best shown".
  ztTool::Printf("%u found%s\n", total, total > hits.size() ? ", the best shown" : "");
  for (size_t i = 0; i < hits.size(); ++i) {
    ztTool::Printf("%2zu. %s  (%s)\n    %s\n", i + 1, hits[i].m_title.c_str(),
                   hits[i].m_path.c_str(), ztMarked(hits[i].m_snippet).c_str());
  }
}

void ztReader::OpenResult(PRUint32 number) {
  // Result numbers are 1-based. Zero, or a number beyond the list, reports how many results the
  // last search listed.
  if (number == 0 || number > m_results.size()) {
    ztTool::Printf("no result %u: the last search listed %zu\n", number, m_results.size());
    return;
  }
  // The stored query goes along so that the article's hits are highlighted.
  ShowArticle(m_results[number - 1].m_uDocument, m_query);
}
