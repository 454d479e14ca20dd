/*
 * Checks ZTDictdImporter on dictd dictionaries built in memory with ztDictd, either written to a
 * temporary folder or passed as text. Headwords sharing one article merge into a single entry, and
 * {references} become links. Titles come from the headword an article begins with, Latin-1 becomes
 * UTF-8, and GCIDE notations are rendered only for GCIDE. Faulty index lines and dict files are
 * refused with messages that name them, and base64 numbers are decoded digit by digit.
 */
#include "tools/zt/source/ZTDictdImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/zt/source/detail/ztDictdIndex.h"
#include "tools/zt/source/detail/ztGcideNotations.h"
#include "tools/zt/source/tests/ztTestDictd.h"
#include "tools/zt/source/tests/ztTestGzip.h"

namespace {

// Seven index lines: the three "00-" headwords are database information, and the other four name
// three articles because "Abandon" and "Abandoned" share one; hence read 4, kept 3, merged 1, info
// 3.
ztDictd Sample() {
  ztDictd d;
  d.Add({"00-database-short", "00-gcide-short"}, "00-database-short\n   A  Small\n Dictionary\n");
  d.Add({"00-database-url"}, "00-database-url\n   nowhere\n");
  d.Add({"Abandon", "Abandoned"}, "Abandon\n   To leave; see {Desert} and {forsake}.\n");
  d.Add({"desert"}, "desert\n   A dry place. {Abandon}\n");
  d.Add({"Forsake"}, "Forsake\n   Also {abandoned}; not {absent}.\n");
  return d;
}

TEST(DictdImporterTest, MergesSharedArticlesAndLinksReferences) {
  ztDictd d = Sample();
  // Once with a plain .dict and once with the same bytes gzipped as .dict.dz; both must import
  // alike.
  for (bool packed : {false, true}) {
    ztTempDir dir;
    std::string index = dir.Write("small.index", d.m_index);
    std::string dict = dir.Write(packed ? "small.dict.dz" : "small.dict",
                                 packed ? ztTestGzip(d.m_dict) : d.m_dict);
    ZTSource source;
    ZTImportSummary summary;
    ASSERT_EQ(ZTDictdImporter().Import(index, dict, &source, &summary), 0) << ztTakeLog();
    EXPECT_EQ(source.m_manifest.m_name, "small");
    // The short description's body "   A  Small\n Dictionary" comes out with its runs of spaces
    // and line breaks collapsed to single spaces.
    EXPECT_EQ(source.m_manifest.m_title, "A Small Dictionary");
    EXPECT_EQ(summary.m_uRead, 4u);
    EXPECT_EQ(summary.m_uKept, 3u);
    EXPECT_EQ(summary.m_uMerged, 1u);
    EXPECT_EQ(summary.m_uInfo, 3u);
    ASSERT_EQ(source.m_entries.size(), 3u);
    const ZTSourceEntry& abandon = source.m_entries[0];
    // Ids count the kept articles from 1 in index order.
    EXPECT_EQ(abandon.m_id, "1");
    EXPECT_EQ(abandon.m_title, "Abandon");
    EXPECT_EQ(abandon.m_headwords, (std::vector<std::string>{"Abandon", "Abandoned"}));
    // {Desert} and {forsake} reach the headwords "desert" and "Forsake" despite their case; each
    // link keeps the written text and drops the braces.
    EXPECT_EQ(abandon.m_see, (std::vector<std::string>{"desert", "Forsake"}));
    EXPECT_EQ(abandon.m_html,
              "<p>Abandon<br>\nTo leave; see <a href=\"see:desert\">Desert</a> and <a "
              "href=\"see:Forsake\">forsake</a>.</p>\n");
    // A reference to the entry's own headword makes no cross-reference.
    EXPECT_EQ(source.m_entries[1].m_see, std::vector<std::string>{"Abandon"});
    // Forsake's {abandoned} reaches "Abandoned", while {absent} names no headword and stays plain
    // text without braces.
    EXPECT_EQ(source.m_entries[2].m_see, std::vector<std::string>{"Abandoned"});
    EXPECT_NE(source.m_entries[2].m_html.find("not absent."), std::string::npos);
  }
}

// An article is titled by the headword it begins with, not by a phrase of it that sorts first.
TEST(DictdImporterTest, TitlesAnArticleByTheHeadwordItBeginsWith) {
  // "Accidental color" sorts first, but its article begins with "Color". A leading blank line is
  // skipped. "Co" only begins the word "Color" and does not count. "To leave." begins with neither
  // headword, and "Abandon" is expected rather than "Aband", which sorts first.
  struct Case {
    std::vector<std::string> headwords;
    std::string article;
    std::string title;
  } cases[] = {
      {{"Accidental color", "Color", "colour"},
       "Color \\Col\"or\\, n.\n   {Accidental color}\n",
       "Color"},
      {{"Accidental Common  Vocal", "Chord"}, "\nChord \\Chord\\, n. A string.\n", "Chord"},
      {{"Co", "Color"}, "Color\n   Co is not the word.\n", "Color"},
      {{"Abandon", "Aband"}, "To leave.\n", "Abandon"},
  };
  for (const Case& c : cases) {
    ztDictd d;
    d.Add(c.headwords, c.article);
    ztTempDir dir;
    ZTSource source;
    ZTImportSummary summary;
    ASSERT_EQ(ZTDictdImporter().Import(dir.Write("t.index", d.m_index),
                                       dir.Write("t.dict", d.m_dict), &source, &summary),
              0)
        << ztTakeLog();
    ASSERT_EQ(source.m_entries.size(), 1u);
    EXPECT_EQ(source.m_entries[0].m_title, c.title) << c.article;
    // The headwords keep the order in which they were added.
    EXPECT_EQ(source.m_entries[0].m_headwords, c.headwords);
  }
}

TEST(DictdImporterTest, Latin1TextBecomesUtf8) {
  ztDictd d;
  // A lone "\xE9" is not valid UTF-8, so the text is read as Latin-1 and the letter comes out as
  // two UTF-8 bytes.
  d.Add({"caf\xE9"}, "caf\xE9\n   boisson\n");
  ZTSource source;
  ZTImportSummary summary;
  ASSERT_EQ(
      ZTDictdImporter().ImportData(d.m_index, "x.index", d.m_dict, "x.dict", &source, &summary), 0);
  EXPECT_EQ(source.m_entries[0].m_headwords[0], "café");
  EXPECT_EQ(source.m_entries[0].m_html, "<p>café<br>\nboisson</p>\n");
  // Without a "00-database-short" article the title falls back to the index file's name without
  // its extension.
  EXPECT_EQ(source.m_manifest.m_title, "x");
}

// GCIDE is known by its database information, not by its headwords: its notations become
// letters and its pronunciation marks cut words; any other database keeps its text as written.
TEST(DictdImporterTest, RendersGcideNotationsOnlyInGcide) {
  // The first two cases are known as GCIDE, one by "GCIDE" in its database information and one by
  // the name in its short description. The third keeps the text as written, escaping only its
  // quotes, and has no separators.
  const char kArticle[] = "Abb'e \\Ab\"b['e]`\\ ([.a]b\"b[asl]`), n.\n";
  const struct {
    const char* m_pcInfo;
    const char* m_pcHtml;
    std::vector<PRUint32> m_separators;
  } cases[] = {
      {"00-database-info\n   Also referred to as GCIDE\n",
       "<p>Abb'e <b>Ab″bé′</b> (ȧb″ba\xCC\xB1′), n.</p>\n", ztGcideSeparators()},
      {"00-database-short\n   The Collaborative International Dictionary of English v.0.48\n",
       "<p>Abb'e <b>Ab″bé′</b> (ȧb″ba\xCC\xB1′), n.</p>\n", ztGcideSeparators()},
      {"00-database-short\n   Another dictionary\n",
       "<p>Abb'e \\Ab&quot;b['e]`\\ ([.a]b&quot;b[asl]`), n.</p>\n",
       {}},
  };
  for (const auto& c : cases) {
    ztDictd d;
    d.Add({"00-database-info", "00-gcide-short"}, c.m_pcInfo);
    d.Add({"Abb'e"}, kArticle);
    ZTSource source;
    ZTImportSummary summary;
    ASSERT_EQ(
        ZTDictdImporter().ImportData(d.m_index, "x.index", d.m_dict, "x.dict", &source, &summary),
        0);
    // The information article yields no entry, leaving only "Abb'e".
    ASSERT_EQ(source.m_entries.size(), 1u);
    EXPECT_EQ(source.m_entries[0].m_html, c.m_pcHtml) << c.m_pcInfo;
    EXPECT_EQ(source.m_manifest.m_separators, c.m_separators) << c.m_pcInfo;
  }
}

TEST(DictdImporterTest, BadIndexLinesNameTheLine) {
  const struct {
    const char* m_pcLine;
    const char* m_pcMessage;
  } cases[] = {
      {"word\tA", "line 2: expected headword, offset and size"},
      {"word\tA!\tB", "line 2: the offset 'A!' is not a base64 number"},
      {"word\tA\t", "line 2: the size '' is not a base64 number"},
      {"word\tAAAAAAAAAAA\tB", "line 2: the offset 'AAAAAAAAAAA' is not a base64 number"},
      {"\tA\tB", "line 2: the headword is empty"},
      {"word\tK\tB", "line 2: the article at offset 10 (1 bytes) ends past the 10 bytes of d.dict"},
      {"word\tA\tL", "line 2: the article at offset 0 (11 bytes) ends past"},
  };
  for (const auto& c : cases) {
    ZTSource source;
    source.m_manifest.m_name = "unchanged";
    ZTImportSummary summary;
    ztTakeLog();
    EXPECT_EQ(ZTDictdImporter().ImportData(std::string("ok\tA\tK\n") + c.m_pcLine + "\n", "d.index",
                                           "0123456789", "d.dict", &source, &summary),
              1)
        << c.m_pcLine;
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(std::string("d.index ") + c.m_pcMessage), std::string::npos) << log;
    // A refused import leaves the source as it was.
    EXPECT_EQ(source.m_manifest.m_name, "unchanged");
  }
}

// Half a gzip stream is truncated, and a 10-byte header followed by 'x' bytes is corrupt. Plain
// data one byte short under the .dz name is read as it stands and fails only because its last
// article runs past the end.
TEST(DictdImporterTest, BadFilesAreRefused) {
  ztDictd d = Sample();
  std::string packed = ztTestGzip(d.m_dict);
  const struct {
    std::string m_dict;
    int m_iCode;
    const char* m_pcMessage;
  } cases[] = {
      {packed.substr(0, packed.size() / 2), 1, "truncated gzip data"},
      {packed.substr(0, 10) + std::string(packed.size() - 10, 'x'), 1, "corrupt gzip data"},
      {d.m_dict.substr(0, d.m_dict.size() - 1), 1, "ends past the"},
  };
  for (const auto& c : cases) {
    ztTempDir dir;
    std::string index = dir.Write("t.index", d.m_index);
    std::string dict = dir.Write("t.dict.dz", c.m_dict);
    ZTSource source;
    ZTImportSummary summary;
    ztTakeLog();
    EXPECT_EQ(ZTDictdImporter().Import(index, dict, &source, &summary), c.m_iCode);
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(c.m_pcMessage), std::string::npos) << log;
  }
  ztTempDir dir;
  ZTSource source;
  ZTImportSummary summary;
  // Missing files give code 11 rather than the 1 of faulty contents.
  EXPECT_EQ(
      ZTDictdImporter().Import(dir.File("none.index"), dir.File("none.dict"), &source, &summary),
      11);
}

// Digits A–Z, a–z, 0–9, '+' and '/' stand for 0 to 63, most significant first: "+/" is 62·64+63 =
// 4031. Ten '/' give 2^60−1; an eleventh digit, an empty string, '=' padding and '-' are refused.
TEST(DictdImporterTest, Base64Numbers) {
  const struct {
    const char* m_pcText;
    bool m_bValid;
    unsigned long long m_uValue;
  } cases[] = {
      {"A", true, 0},
      {"B", true, 1},
      {"/", true, 63},
      {"BA", true, 64},
      {"+/", true, 4031},
      {"5I", true, 57 * 64 + 8},
      {"//////////", true, (1ull << 60) - 1},
      {"///////////", false, 0},
      {"", false, 0},
      {"A=", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    // Preset so that a valid parse has to overwrite it.
    PRUint64 value = 12345;
    EXPECT_EQ(ztDictdBase64(c.m_pcText, std::char_traits<char>::length(c.m_pcText), &value),
              c.m_bValid)
        << c.m_pcText;
    if (c.m_bValid) {
      EXPECT_EQ(value, c.m_uValue) << c.m_pcText;
    }
  }
}

}  // namespace
