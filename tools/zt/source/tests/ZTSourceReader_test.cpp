/*
 * Checks ZTSourceReader on source folders written into a temporary directory: manifest.json,
 * entries.jsonl with one JSON object per line, and a media folder. Read loads everything at once
 * and returns 0, 1 for faulty contents or 11 for a missing file. Open with a ZTSourceStream hands
 * entries out one at a time and reports progress. The cases cover every field and its default,
 * faults on one line, faults that span the source, the cap on reported faults and lines longer
 * than one read block.
 */
#include "tools/zt/source/ZTSourceReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"

namespace {

const char kManifest[] = R"({"name": "demo", "title": "Démo", "language": "fr"})";

// A source directory with the manifest, the entry lines and the named media files.
void WriteSource(const ztTempDir& dir, const std::string& entries,
                 std::initializer_list<const char*> media = {}) {
  dir.Write("manifest.json", kManifest);
  dir.Write("entries.jsonl", entries);
  mkdir(dir.File("media").c_str(), 0755);
  for (const char* name : media) dir.Write(std::string("media/") + name, "data");
}

TEST(SourceReaderTest, ReadsEveryFieldAndFillsTheDefaults) {
  ztTempDir dir;
  // The text opens with a UTF-8 byte order mark and ends its first line with CR LF, followed by an
  // empty line and a whitespace-only line that must be skipped; the last line has no line feed.
  WriteSource(dir,
              "\xEF\xBB\xBF"
              R"({"id": "etre", "headwords": ["être", "etre"], "variants": ["estre"],)"
              R"( "see": ["avoir"], "title": "Être", "level": 2, "html": "<p>exister</p>",)"
              R"( "media": ["etre.mp3", {"file": "pics/etre.dat", "kind": "picture"}]})"
              "\r\n\n   \n"
              R"({"id": "avoir", "headwords": ["avoir"], "html": ""})",
              {"etre.mp3"});
  // A file in a subfolder with an unknown extension, so its entry names "kind" itself; "etre.mp3"
  // is a plain string whose kind comes from its extension.
  mkdir(dir.File("media/pics").c_str(), 0755);
  dir.Write("media/pics/etre.dat", "x");
  ZTSource source;
  ASSERT_EQ(ZTSourceReader().Read(dir.path(), &source), 0) << ztTakeLog();
  EXPECT_EQ(source.m_manifest.m_name, "demo");
  EXPECT_EQ(source.m_manifest.m_title, "Démo");
  // The manifest's "language" goes to the spelling language.
  EXPECT_EQ(source.m_manifest.m_spellingLanguage, "fr");
  EXPECT_EQ(source.m_mediaDir, dir.File("media"));
  ASSERT_EQ(source.m_entries.size(), 2u);
  const ZTSourceEntry& etre = source.m_entries[0];
  EXPECT_EQ(etre.m_id, "etre");
  EXPECT_EQ(etre.m_headwords, (std::vector<std::string>{"être", "etre"}));
  EXPECT_EQ(etre.m_variants, std::vector<std::string>{"estre"});
  EXPECT_EQ(etre.m_see, std::vector<std::string>{"avoir"});
  EXPECT_EQ(etre.m_title, "Être");
  EXPECT_EQ(etre.m_iTitleLevel, 2);
  EXPECT_EQ(etre.m_html, "<p>exister</p>");
  ASSERT_EQ(etre.m_media.size(), 2u);
  EXPECT_EQ(etre.m_media[0].m_file, "etre.mp3");
  EXPECT_EQ(etre.m_media[0].m_kind, ZTMediaKind::Audio);
  EXPECT_EQ(etre.m_media[1].m_kind, ZTMediaKind::Picture);
  const ZTSourceEntry& avoir = source.m_entries[1];
  // "avoir" gives only the required keys: the title falls back to its first headword, the level to
  // 0, and "see" stays empty.
  EXPECT_EQ(avoir.m_title, "avoir");
  EXPECT_EQ(avoir.m_iTitleLevel, 0);
  EXPECT_TRUE(avoir.m_see.empty());
}

TEST(SourceReaderTest, FaultyLinesAreRefusedWithTheirLine) {
  const struct {
    const char* m_pcLine;
    const char* m_pcMessage;
  } cases[] = {
      {R"({"id": "a", "headwords": ["a"], "html": "x")",
       "not valid JSON: column 44: syntax error while parsing object"},
      {R"(["a"])", "not a JSON object"},
      {R"({"id": "a", "html": "x"})", "'headwords' is missing"},
      {R"({"id": "a", "headwords": [], "html": "x"})", "'headwords' is empty"},
      {R"({"id": "a", "headwords": [""], "html": "x"})", "'headwords' must be an array"},
      {R"({"id": "a", "headwords": "a", "html": "x"})", "'headwords' must be an array"},
      {R"({"id": "a", "headwords": ["a\tb"], "html": "x"})", "'headwords' must be an array"},
      {R"({"id": "a b", "headwords": ["a"], "html": "x"})", "'id' must be letters"},
      {R"({"id": 7, "headwords": ["a"], "html": "x"})", "'id' must be a string"},
      {R"({"id": "a", "headwords": ["a"]})", "'html' is missing"},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "level": 8})", "'level' must be an integer"},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "level": 1.5})", "'level' must be"},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "hedwords": 1})", "unknown key 'hedwords'"},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "media": ["../x.mp3"]})",
       "media: '../x.mp3' is not a file name inside the media folder"},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "media": ["x.bin"]})",
       "media: 'x.bin' needs \"kind\""},
      {R"({"id": "a", "headwords": ["a"], "html": "x", "media": [{"kind": "audio"}]})",
       "media: 'file' is missing"},
      {"{\"id\": \"a\", \"headwords\": [\"\xC3\"], \"html\": \"x\"}", "not valid JSON"},
  };
  for (const auto& c : cases) {
    ztTempDir dir;
    WriteSource(dir, std::string(R"({"id": "ok", "headwords": ["ok"], "html": ""})") + "\n" +
                         c.m_pcLine + "\n");
    ZTSource source;
    source.m_manifest.m_name = "unchanged";
    ztTakeLog();
    // Faulty lines give code 1.
    EXPECT_EQ(ZTSourceReader().Read(dir.path(), &source), 1) << c.m_pcLine;
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(dir.File("entries.jsonl") + " line 2: " + c.m_pcMessage), std::string::npos)
        << c.m_pcLine << "\n"
        << log;
    // A refused read leaves the source untouched.
    EXPECT_EQ(source.m_manifest.m_name, "unchanged");
  }
}

TEST(SourceReaderTest, WholeSourceFaultsNameTheirFile) {
  const struct {
    const char* m_pcManifest;  // null: no manifest file
    const char* m_pcEntries;
    int m_iCode;
    const char* m_pcMessage;
  } cases[] = {
      {nullptr, "", 11, "manifest.json: no such file"},
      {R"({"name": "d", "title": "D"})", "", 1, "manifest.json: 'language' is missing"},
      {R"({"name": "a/b", "title": "D", "language": "fr"})", "", 1, "'name' must be letters"},
      {"{\n  \"name\": 1,,", "", 1,
       "manifest.json: not valid JSON: line 2, column 13: syntax error"},
      {kManifest,
       "{\"id\": \"a\", \"headwords\": [\"a\"], \"html\": \"\"}\n"
       "{\"id\": \"a\", \"headwords\": [\"b\"], \"html\": \"\"}\n",
       1, "entries.jsonl line 2: the id 'a' is used on line 1"},
      {kManifest, "\n{\"id\": \"a\", \"headwords\": [\"a\"], \"see\": [\"zz\"], \"html\": \"\"}\n",
       1, "entries.jsonl line 2: 'see' names 'zz', which is no entry's headword"},
      {kManifest, "{\"id\": \"a\", \"headwords\": [\"a\"], \"media\": [\"a.mp3\"], \"html\": \"\"}",
       1, "entries.jsonl line 1: media file 'a.mp3' is not in "},
  };
  for (const auto& c : cases) {
    ztTempDir dir;
    WriteSource(dir, c.m_pcEntries);
    if (c.m_pcManifest) {
      dir.Write("manifest.json", c.m_pcManifest);
    } else {
      // Removes the manifest that WriteSource wrote.
      remove(dir.File("manifest.json").c_str());
    }
    ZTSource source;
    ztTakeLog();
    EXPECT_EQ(ZTSourceReader().Read(dir.path(), &source), c.m_iCode) << c.m_pcMessage;
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(c.m_pcMessage), std::string::npos) << log;
  }
}

// Thirty lines lack headwords: the first 20 are reported, and the rest only as "further faults not
// shown".
TEST(SourceReaderTest, EveryFaultyLineIsReportedUpToTheLimit) {
  ztTempDir dir;
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "{\"id\": \"e" + std::to_string(i) + "\"}\n";
  WriteSource(dir, lines);
  ZTSource source;
  ztTakeLog();
  EXPECT_EQ(ZTSourceReader().Read(dir.path(), &source), 1);
  std::string log = ztTakeLog();
  EXPECT_NE(log.find("line 20: 'headwords' is missing"), std::string::npos);
  EXPECT_EQ(log.find("line 21:"), std::string::npos);
  EXPECT_NE(log.find("further faults not shown"), std::string::npos);
}

// The entries are read a block at a time: a line longer than a block, a BOM, CR LF and a last
// line without its line feed come whole, and the stream tells how far it is.
TEST(SourceReaderTest, TheStreamReadsLinesAcrossItsBlocks) {
  ztTempDir dir;
  // 3 << 20 = 3145728 bytes of html, so one line spans several blocks.
  const std::string longHtml(3 << 20, 'x');
  WriteSource(dir, "\xEF\xBB\xBF{\"id\": \"a\", \"headwords\": [\"a\"], \"html\": \"" + longHtml +
                       "\"}\r\n\n{\"id\": \"b\", \"headwords\": [\"b\"], \"see\": [\"a\"], "
                       "\"html\": \"<p>b</p>\"}");
  ZTSource source;
  ZTSourceStream stream;
  ASSERT_EQ(ZTSourceReader().Open(dir.path(), &source, &stream), 0) << ztTakeLog();
  EXPECT_EQ(source.m_manifest.m_name, "demo");
  // GetDone is the share of the file consumed, 0.0 before the first Next.
  EXPECT_DOUBLE_EQ(stream.GetDone(), 0.0);
  const ZTSourceEntry* entry = stream.Next();
  ASSERT_NE(entry, nullptr) << ztTakeLog();
  EXPECT_EQ(entry->m_id, "a");
  EXPECT_EQ(entry->m_html, longHtml);
  // The first line is nearly the whole file, so more than 90% is done once it is read.
  EXPECT_GT(stream.GetDone(), 0.9);
  entry = stream.Next();
  ASSERT_NE(entry, nullptr) << ztTakeLog();
  EXPECT_EQ(entry->m_html, "<p>b</p>");
  // Past the last line Next gives null, and the share reaches exactly 1.0.
  EXPECT_EQ(stream.Next(), nullptr);
  EXPECT_DOUBLE_EQ(stream.GetDone(), 1.0);
  EXPECT_EQ(stream.Finish(), 0) << ztTakeLog();
}

}  // namespace
