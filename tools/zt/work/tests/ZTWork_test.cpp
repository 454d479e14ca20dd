// Compiling a small source into a work and reading it back through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/zt/source/ZTDictdImporter.h"
#include "tools/zt/source/tests/ztTestDictd.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ZTWorkCompiler.h"
#include "tools/zt/work/ztDirectory.h"
#include "tools/zt/work/ztHtmlRender.h"

namespace {

// The headwords are given explicitly, so an empty list makes an entry that the compiler rejects.
ZTSourceEntry Entry(const std::string& id, std::vector<std::string> headwords,
                    const std::string& html, std::vector<std::string> variants = {}) {
  ZTSourceEntry entry;
  entry.m_id = id;
  entry.m_headwords = headwords;
  entry.m_variants = variants;
  entry.m_html = html;
  return entry;
}

// Two entries share the headword thé, so one key leads to two articles. café carries the
// unaccented variant cafe, and its article links to thé.
ZTSource Sample() {
  ZTSource source;
  source.m_manifest.m_name = "sample";
  source.m_manifest.m_title = "A sample";
  source.m_manifest.m_language = "fr";
  source.m_entries = {
      Entry("cafe", {"café"},
            "<p>A drink made from roasted beans; see <a href=\"see:thé\">thé</a>.</p>", {"cafe"}),
      Entry("the", {"thé"}, "<p>An infusion of leaves, often drunk with a café.</p>"),
      Entry("eau", {"eau"}, "<p>L'eau claire, aujourd'hui comme hier.</p>"),
      Entry("cafard", {"cafard"}, "<p>An insect; also low spirits.</p>"),
      Entry("the2", {"thé"}, "<p>The hour of tea.</p>"),
  };
  return source;
}

class ZTWorkTest : public ::testing::Test {
 protected:
  // The sample is compiled afresh into this test's own temporary directory and opened. The log is
  // taken first, so a failed ASSERT prints this compile's messages.
  void SetUp() override {
    ztTakeLog();
    m_out = m_dir.path() + "/work";
    ZTWorkCompiler compiler;
    ASSERT_EQ(compiler.Compile(Sample(), m_out, &m_summary), 0) << ztTakeLog();
    ASSERT_EQ(m_work.Open(m_out), 0) << ztTakeLog();
  }

  // Renders the hits as 'headword=id' joined by spaces, reading each id back through ArticleId, or
  // 'rc=<code>' when the look-up fails. At most 10 hits are asked for.
  std::string Lookup(const std::string& word, ZTWork::Mode mode, bool caseSensitive = false) {
    std::vector<ZTWorkHeadword> hits;
    const int rc = m_work.Lookup(word, mode, caseSensitive, 10, &hits);
    if (rc) return "rc=" + std::to_string(rc);
    std::string text;
    for (const ZTWorkHeadword& hit : hits) {
      std::string id;
      EXPECT_EQ(m_work.ArticleId(hit.m_uFile, &id), 0);
      text += (text.empty() ? "" : " ") + hit.m_headword + "=" + id;
    }
    return text;
  }

  ztTempDir m_dir;
  std::string m_out;
  ZTCompileSummary m_summary;
  ZTWork m_work;
};

TEST_F(ZTWorkTest, CompilesTheEntriesAndDescribesTheWork) {
  EXPECT_EQ(m_summary.m_uEntries, 5u);
  // thé counts once although two entries have it, and the variant cafe counts beside café.
  EXPECT_EQ(m_summary.m_uHeadwords, 5u);  // café, cafe, thé, eau, cafard
  EXPECT_GT(m_summary.m_uWordsIndexed, 30u);
  EXPECT_GT(m_summary.m_uBytes, 0u);
  EXPECT_EQ(m_work.GetName(), "sample");
  EXPECT_EQ(m_work.GetTitle(), "A sample");
  EXPECT_EQ(m_work.GetSpellingLanguage(), "fr");
  // The staging directory, named after the target with '.tmp-' and the process id, is gone after
  // success.
  EXPECT_FALSE(ztExists(m_out + ".tmp-" + std::to_string(getpid())));
}

TEST_F(ZTWorkTest, LooksHeadwordsUpInEveryMode) {
  // Ignoring case and accents, 'CAFE' matches both the variant cafe and café, and both lead to
  // entry cafe. Case-sensitive, only the exact spelling cafe matches.
  EXPECT_EQ(Lookup("CAFE", ZTWork::kExact), "cafe=cafe café=cafe");
  EXPECT_EQ(Lookup("cafe", ZTWork::kExact, true), "cafe=cafe");
  EXPECT_EQ(Lookup("the", ZTWork::kExact), "thé=the thé=the2");
  EXPECT_EQ(Lookup("caf", ZTWork::kBegins), "cafard=cafard cafe=cafe café=cafe");
  EXPECT_EQ(Lookup("ard", ZTWork::kEnds), "cafard=cafard");
  EXPECT_EQ(Lookup("c?f*", ZTWork::kWildCard), "cafard=cafard cafe=cafe café=cafe");
  EXPECT_EQ(Lookup("caf(e|ard)", ZTWork::kRegExp), "cafard=cafard cafe=cafe café=cafe");
  EXPECT_EQ(Lookup("nothing", ZTWork::kExact), "");
}

// Headwords come in the order of their simplified keys, then of their bytes: a begins-with
// look-up with a limit reads only the first keys, and gives the first headwords of the whole
// answer whatever the limit.
TEST(ZTWorkOrderTest, BeginsWithTakesTheFirstHeadwordsInTheOrderOfTheirKeys) {
  ZTSource source = Sample();
  source.m_entries = {Entry("1", {"Abzu"}, "<p>a</p>"), Entry("2", {"abd"}, "<p>b</p>"),
                      Entry("3", {"abc"}, "<p>c</p>"), Entry("4", {"Abd"}, "<p>d</p>"),
                      Entry("5", {"abé"}, "<p>e</p>")};
  ztTempDir dir;
  ZTCompileSummary summary;
  ASSERT_EQ(ZTWorkCompiler().Compile(source, dir.path() + "/work", &summary), 0) << ztTakeLog();
  ZTWork work;
  ASSERT_EQ(work.Open(dir.path() + "/work"), 0) << ztTakeLog();
  const auto lookup = [&work](bool caseSensitive, PRUint32 limit) {
    std::vector<ZTWorkHeadword> hits;
    EXPECT_EQ(work.Lookup("ab", ZTWork::kBegins, caseSensitive, limit, &hits), 0);
    std::string text;
    for (const ZTWorkHeadword& hit : hits) text += hit.m_headword + " ";
    return text;
  };
  // Simplified, Abd and abd tie, so their bytes decide and 'A' sorts first. abé simplifies to abe,
  // which falls after abd and before abzu.
  const std::string all = "abc Abd abd abé Abzu ";
  EXPECT_EQ(lookup(false, 100), all);
  // Each limit from 0 to 5 expects the first limit words of all, cut at the limit-th space: a
  // limit of 2 gives 'abc Abd '.
  for (PRUint32 limit = 0; limit <= 5; ++limit) {
    std::string first;
    for (size_t at = 0, n = 0; n < limit; ++n)
      at = all.find(' ', at) + 1, first = all.substr(0, at);
    EXPECT_EQ(lookup(false, limit), first) << limit;
  }
  // Case-sensitive, Abd and Abzu no longer begin with 'ab', and the limit of 2 keeps abc abd.
  EXPECT_EQ(lookup(true, 2), "abc abd ");
}

TEST_F(ZTWorkTest, SearchesRankHeadwordsAboveBodyText) {
  std::vector<ZTWorkHit> hits;
  PRUint32 total = 0;
  ASSERT_EQ(m_work.Search("cafe", 10, &total, &hits), 0) << ztTakeLog();
  // café's article matches by its headword and thé's by 'café' in its body. The headword hit
  // scores higher.
  ASSERT_EQ(total, 2u);
  EXPECT_EQ(hits[0].m_title, "café");
  EXPECT_EQ(hits[0].m_path, "/entries/cafe.html");
  EXPECT_GT(hits[0].m_uScore, hits[1].m_uScore);
  EXPECT_EQ(hits[1].m_title, "thé");
  EXPECT_NE(hits[1].m_snippet.find("with a <mark>café</mark>."), std::string::npos)
      << hits[1].m_snippet;
  // The 'or' matches cafard's and eau's articles, so the total is 2 while the limit returns one
  // hit. An unclosed quote fails the search.
  ASSERT_EQ(m_work.Search("\"low spirits\" or aujourd'hui", 1, &total, &hits), 0) << ztTakeLog();
  EXPECT_EQ(total, 2u);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_NE(m_work.Search("\"open", 10, &total, &hits), 0);
}

// Asked to, a search matches its words with their case and accents, and so do the hits of an
// article.
TEST_F(ZTWorkTest, SearchesRespectCaseAndAccentsWhenAsked) {
  // 'thé or An', matched with case and accents, unites thé's two articles and café's link text
  // with the two articles that start with 'An', giving 4 in all.
  const struct {
    const char* m_pcQuery;
    bool m_bCaseSensitive;
    PRUint32 m_uTotal;
  } kCases[] = {
      {"an", false, 2},
      {"an", true, 0},
      {"An", true, 2},
      {"cafe", false, 2},
      {"cafe", true, 0},
      {"café", true, 2},
      {"Café", true, 0},
      {"\"low spirits\"", true, 1},
      {"An near insect", true, 1},
      {"thé or An", true, 4},
  };
  for (const auto& c : kCases) {
    std::vector<ZTWorkHit> hits;
    // The total starts at 99, so a search that never sets it fails the check.
    PRUint32 total = 99;
    ASSERT_EQ(m_work.Search(c.m_pcQuery, 10, &total, &hits, c.m_bCaseSensitive), 0)
        << c.m_pcQuery << ztTakeLog();
    EXPECT_EQ(total, c.m_uTotal) << c.m_pcQuery << " " << c.m_bCaseSensitive;
  }
  PRUint32 file = 99;
  ASSERT_EQ(m_work.FindArticle("/entries/the.html", &file), 0) << ztTakeLog();
  std::vector<PRUint32> insensitive, sensitive, exact;
  // In thé's article, 'an' ignoring case hits 'An' once. Case-sensitive 'an' hits nothing, while
  // case-sensitive 'An' hits the same position as the first.
  ASSERT_EQ(m_work.HitPositions(file, "an", &insensitive), 0) << ztTakeLog();
  ASSERT_EQ(m_work.HitPositions(file, "an", &sensitive, true), 0) << ztTakeLog();
  ASSERT_EQ(m_work.HitPositions(file, "An", &exact, true), 0) << ztTakeLog();
  EXPECT_EQ(insensitive.size(), 1u);
  EXPECT_EQ(sensitive.size(), 0u);
  EXPECT_EQ(exact, insensitive);
}

TEST_F(ZTWorkTest, ShowsArticlesWithTheHitsMarked) {
  PRUint32 file = 99;
  ASSERT_EQ(m_work.FindArticle("/entries/eau.html", &file), 0) << ztTakeLog();
  std::string html;
  // Every occurrence of eau is marked, the heading's included.
  ASSERT_EQ(m_work.Article(file, "claire near eau", &html), 0) << ztTakeLog();
  EXPECT_EQ(html,
            "<h1><mark>eau</mark></h1>\n<p>L'<mark>eau</mark> <mark>claire</mark>, aujourd'hui "
            "comme hier.</p>");
  EXPECT_EQ(ztHtmlToText(html, "[", "]"), "[eau]\nL'[eau] [claire], aujourd'hui comme hier.");
  ASSERT_EQ(m_work.Article(file, "", &html), 0);
  EXPECT_EQ(html.find("<mark>"), std::string::npos);
  EXPECT_NE(m_work.FindArticle("/entries/none.html", &file), 0);
}

// Phrases ignore case and accents like single words; only the phrase's own words are marked.
TEST(ZTWorkPhraseTest, PhrasesIgnoreCaseAndAccents) {
  ZTSource source;
  source.m_manifest.m_name = "gcide-like";
  source.m_entries = {
      Entry("salt", {"Salt"},
            "<p>Common salt, sodium chloride. An old salt is a sailor; common sense.</p>"),
      Entry("anglo", {"Anglo-Saxon"}, "<p>The Old English language; see English. Old and new.</p>"),
      Entry("creme", {"Crème brûlée"}, "<p>CRÈME BRÛLÉE: a burnt cream.</p>"),
  };
  ztTempDir dir;
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  ZTWork work;
  ztTakeLog();
  ASSERT_EQ(compiler.Compile(source, dir.path() + "/w", &summary), 0) << ztTakeLog();
  ASSERT_EQ(work.Open(dir.path() + "/w"), 0) << ztTakeLog();
  // Only the phrase's own words are marked: the later 'salt' and 'common', and the second 'Old'
  // and 'English', stay unmarked.
  const struct {
    const char* m_pcQuery;
    PRUint32 m_uFile;
    const char* m_pcMarked;  // the article as text, the hits between brackets
  } kCases[] = {
      {"\"common salt\"", 0,
       "Salt\n[Common] [salt], sodium chloride. An old salt is a sailor; common sense."},
      {"\"OLD english\"", 1,
       "Anglo-Saxon\nThe [Old] [English] language; see English. Old and new."},
      {"\"creme brulee\"", 2, "[Crème] [brûlée]\n[CRÈME] [BRÛLÉE]: a burnt cream."},
  };
  for (const auto& c : kCases) {
    std::vector<ZTWorkHit> hits;
    PRUint32 total = 0;
    ASSERT_EQ(work.Search(c.m_pcQuery, 10, &total, &hits), 0) << ztTakeLog();
    ASSERT_EQ(total, 1u) << c.m_pcQuery;
    EXPECT_EQ(hits[0].m_uDocument, c.m_uFile) << c.m_pcQuery;
    std::string html;
    ASSERT_EQ(work.Article(c.m_uFile, c.m_pcQuery, &html), 0) << ztTakeLog();
    EXPECT_EQ(ztHtmlToText(html, "[", "]"), c.m_pcMarked) << c.m_pcQuery;
  }
}

// Imported from GCIDE's dictd text, every word of a pronunciation is found, and words spelt
// with notations are found by their letters.
TEST(ZTWorkGcideTest, WordsOfPronunciationsAndNotationsAreFound) {
  ztDictd d;
  // Four entries are imported from dictd text held in memory. The three whose pronunciations use
  // backslashes, quotes and bracketed notations are the ones searched.
  d.Add({"00-database-short"},
        "00-database-short\n   The Collaborative International Dictionary of English\n");
  d.Add({"birdbath"}, "birdbath \\bird\"bath`\\ n.\n   an ornamental basin for birds.\n");
  d.Add({"Blackbird"}, "Blackbird \\Black\"bird\\ (bl[a^]k\"b[~e]rd), n.\n   The merle.\n");
  d.Add({"Abb'e"}, "Abb'e \\Ab\"b['e]`\\ ([.a]b\"b[asl]`), n. [F. abb['e].]\n");
  ZTSource source;
  ZTImportSummary imported;
  ztTakeLog();
  ASSERT_EQ(ZTDictdImporter().ImportData(d.m_index, "gcide.index", d.m_dict, "gcide.dict", &source,
                                         &imported),
            0);
  ztTempDir dir;
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  ZTWork work;
  ASSERT_EQ(compiler.Compile(source, dir.path() + "/w", &summary), 0) << ztTakeLog();
  ASSERT_EQ(work.Open(dir.path() + "/w"), 0) << ztTakeLog();
  // 'bath' finds birdbath through its pronunciation, and 'abbe' finds Abb'e once its notations are
  // reduced to letters.
  const struct {
    const char* m_pcQuery;
    std::vector<std::string> m_titles;
  } kCases[] = {
      {"bird", {"Blackbird", "birdbath"}},
      {"birdbath", {"birdbath"}},
      {"bath", {"birdbath"}},
      {"abbe", {"Abb'e"}},
  };
  for (const auto& c : kCases) {
    std::vector<ZTWorkHit> hits;
    PRUint32 total = 0;
    ASSERT_EQ(work.Search(c.m_pcQuery, 10, &total, &hits), 0) << ztTakeLog();
    std::vector<std::string> titles;
    for (const ZTWorkHit& hit : hits) titles.push_back(hit.m_title);
    // Titles are sorted because the ranking order is not checked here.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, c.m_titles) << c.m_pcQuery;
  }
  std::string html;
  // Document 0 is birdbath's article. Its quote and backtick show as ″ and ′, and only the word
  // bird itself is marked, not birdbath or birds.
  ASSERT_EQ(work.Article(0, "bird", &html), 0) << ztTakeLog();
  EXPECT_EQ(ztHtmlToText(html, "[", "]"),
            "birdbath\nbirdbath [bird]″bath′ n.\nan ornamental basin for birds.");
}

TEST(ZTWorkCompilerTest, AFailedBuildLeavesNothingBehind) {
  ztTempDir dir;
  ZTSource source = Sample();
  // An entry without headwords fails the compile with 1 and logs its id.
  source.m_entries.push_back(Entry("bad", {}, "<p>no headword</p>"));
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  const std::string out = dir.path() + "/work";
  ztTakeLog();
  EXPECT_EQ(compiler.Compile(source, out, &summary), 1);
  EXPECT_NE(ztTakeLog().find("Entry bad has no headword"), std::string::npos);
  EXPECT_FALSE(ztExists(out));
  EXPECT_FALSE(ztExists(out + ".tmp-" + std::to_string(getpid())));
  ASSERT_EQ(compiler.Compile(Sample(), out, &summary), 0) << ztTakeLog();
  // Compiling onto an existing work gives 17, the header's ZT_E_EXISTS case. Opening the parent
  // directory, which holds no work description, fails with 11.
  EXPECT_EQ(compiler.Compile(Sample(), out, &summary), 17);
  ZTWork work;
  EXPECT_EQ(work.Open(dir.path()), 11);
}

TEST(ztHtmlRenderTest, TextAndSnippets) {
  // Entities are decoded, an unknown one is kept as written, and a new paragraph starts a new
  // line.
  EXPECT_EQ(ztHtmlToText("<p>a&amp;b&nbsp;c &#233;&#x41; &bogus;</p><p>next</p>", "", ""),
            "a&b c éA &bogus;\nnext");
  // Comments, scripts and styles vanish whatever the case of their tags, even with a '>' inside.
  EXPECT_EQ(ztHtmlToText("a<!-- b > c -->d<script>x = 1 > 0;</script>e<Style>p{}</STYLE>f", "", ""),
            "adef");
  // With no mark found, the snippet is the opening of the text cut at a word end. With a mark, it
  // starts near the mark and has ellipses on both sides.
  EXPECT_EQ(ztSnippet("one two three four five six", "[", 9), "one two three…");
  EXPECT_EQ(ztSnippet("one two three four [five] six", "[", 9), "…four [five]…");
}

}  // namespace
