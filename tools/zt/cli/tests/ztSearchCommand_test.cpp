// zt search on the sample work: the query language, ranking, snippets and the JSON form.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

// Runs a JSON search with `--limit` and parses stdout. Any nonzero status or any stderr text fails
// the calling test, with the query named.
nlohmann::json Search(const std::string& query, const std::string& limit = "50") {
  const ztToolRun run = ztRunTool({"search", ztSampleWork(), query, "--json", "--limit", limit});
  EXPECT_EQ(run.m_iStatus, 0) << query << ": " << run.m_err;
  EXPECT_EQ(run.m_err, "") << query;
  return nlohmann::json::parse(run.m_out);
}

// Results are collected as a set, so the comparisons ignore ranking order.
std::set<std::string> Paths(const nlohmann::json& out) {
  std::set<std::string> paths;
  for (const auto& result : out["results"]) paths.insert(result["path"].get<std::string>());
  return paths;
}

TEST(ztSearchCommand, AnswersTheQueryLanguage) {
  // The cases cover a phrase, "and", "not", "or", a trailing "*", a single "?" wildcard, "near"
  // and "before". "pounded before garlic" finds nothing while "garlic near pounded" finds aioli,
  // so "before" keeps the order of its words and "near" does not.
  const struct {
    const char* m_pcQuery;
    std::set<std::string> m_expected;
  } kCases[] = {
      {"\"egg yolks\"",
       {"/entries/creme-anglaise.html", "/entries/creme-brulee.html", "/entries/hollandaise.html"}},
      {"butter and lemon", {"/entries/hollandaise.html", "/entries/madeleine.html"}},
      {"olive not garlic", {"/entries/ratatouille.html", "/entries/bouillabaisse.html"}},
      {"saffron or nutmeg", {"/entries/bouillabaisse.html", "/entries/bechamel.html"}},
      {"hazel*", {"/entries/beurre-noisette.html"}},
      {"bl?nd", {"/entries/veloute.html", "/entries/roux.html"}},
      {"garlic near pounded", {"/entries/aioli.html"}},
      {"pounded before garlic", {}},
      {"dough before butter", {"/entries/croissant.html", "/entries/pate-feuilletee.html"}},
      {"kumquat", {}},
      // Phrases ignore case and accents, like single words.
      {"\"PUFF pastry\"", {"/entries/croissant.html", "/entries/pate-feuilletee.html"}},
      {"\"pate brisee\"", {"/entries/pate.html"}},
  };
  for (const auto& c : kCases) {
    const nlohmann::json out = Search(c.m_pcQuery);
    EXPECT_EQ(Paths(out), c.m_expected) << c.m_pcQuery;
    // "total" must equal the size of the expected set. This holds only if no path is listed twice
    // and no case is cut short by the limit of 50.
    EXPECT_EQ(out["total"], c.m_expected.size()) << c.m_pcQuery;
  }
}

// The top level must hold exactly two members, "total" and "results". Each result must hold
// exactly five: an unsigned "doc", a string "title", a path under "/entries/", an unsigned "score"
// and a snippet with the query word inside `<mark>`.
TEST(ztSearchCommand, PrintsJsonOfTheDocumentedShape) {
  const nlohmann::json out = Search("butter", "3");
  ASSERT_TRUE(out.is_object());
  EXPECT_EQ(out.size(), 2u);
  // With `--limit` 3 the results stop at three, while "total" still counts every match.
  EXPECT_GT(out["total"].get<int>(), 3);
  ASSERT_EQ(out["results"].size(), 3u);
  for (const auto& result : out["results"]) {
    EXPECT_EQ(result.size(), 5u);
    EXPECT_TRUE(result["doc"].is_number_unsigned());
    EXPECT_TRUE(result["title"].is_string());
    EXPECT_EQ(result["path"].get<std::string>().rfind("/entries/", 0), 0u);
    EXPECT_TRUE(result["score"].is_number_unsigned());
    EXPECT_NE(result["snippet"].get<std::string>().find("<mark>butter</mark>"), std::string::npos)
        << result["snippet"];
  }
}

// The entry whose headword is the query ranks first and strictly above the next. Scores then never
// increase down the list and stay above zero.
TEST(ztSearchCommand, RanksHeadwordHitsAboveBodyHits) {
  const nlohmann::json out = Search("roux");
  ASSERT_GE(out["results"].size(), 3u);
  EXPECT_EQ(out["results"][0]["path"], "/entries/roux.html");
  EXPECT_GT(out["results"][0]["score"], out["results"][1]["score"]);
  for (size_t i = 1; i < out["results"].size(); ++i) {
    EXPECT_GE(out["results"][i - 1]["score"], out["results"][i]["score"]);
    EXPECT_GT(out["results"][i]["score"].get<unsigned>(), 0u);
  }
}

// The text form prints "N found", then a numbered line with the path and document number, then the
// snippet. The snippet uses brackets because stdout is no terminal.
TEST(ztSearchCommand, ListsNumberedResultsWithMarkedSnippets) {
  const ztToolRun run = ztRunTool({"search", ztSampleWork(), "saffron"});
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  const std::vector<std::string> lines = ztLines(run.m_out);
  ASSERT_EQ(lines.size(), 3u) << run.m_out;
  EXPECT_EQ(lines[0], "1 found");
  EXPECT_EQ(lines[1].rfind("1. bouillabaisse  (/entries/bouillabaisse.html, doc ", 0), 0u)
      << lines[1];
  EXPECT_NE(lines[2].find("olive oil, [saffron] and fennel"), std::string::npos) << lines[2];
}

// The same unclosed phrase is tried in both forms. Each exits with 1 and writes one sentence to
// stderr. JSON output is an object of "error" and a nonzero integer "code"; text output leaves
// stdout empty.
TEST(ztSearchCommand, ReportsABadQueryInOneSentence) {
  for (const bool json : {false, true}) {
    std::vector<std::string> args = {"search", ztSampleWork(), "\"unclosed"};
    if (json) args.push_back("--json");
    const ztToolRun run = ztRunTool(args);
    EXPECT_EQ(run.m_iStatus, 1);
    EXPECT_EQ(ztLines(run.m_err).size(), 1u) << run.m_err;
    EXPECT_EQ(run.m_err.rfind("zt: could not search for \"unclosed: ", 0), 0u) << run.m_err;
    if (json) {
      const nlohmann::json out = nlohmann::json::parse(run.m_out);
      EXPECT_EQ(out.size(), 2u);
      EXPECT_TRUE(out["error"].is_string());
      EXPECT_TRUE(out["code"].is_number_integer());
      EXPECT_NE(out["code"], 0);
    } else {
      EXPECT_EQ(run.m_out, "");
    }
  }
}

}  // namespace
