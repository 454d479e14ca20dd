// What the compiler stores: media files beside the articles in the file system, large
// headword lists and indexes whose compressed texts span many blocks, and the same work
// whatever its memory budget.
#include "tools/zt/work/ZTWorkCompiler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/ZTBinary.h"
#include "core/ztRef.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztDirectory.h"

namespace {

const std::string kSound("ID3\0\x01\xff\0", 7);

ZTSourceEntry Entry(const std::string& id, const std::string& html,
                    std::vector<std::string> media = {}) {
  ZTSourceEntry entry;
  entry.m_id = id;
  entry.m_headwords = {id};
  entry.m_html = html;
  for (const std::string& file : media) entry.m_media.push_back({file, ZTMediaKind::Audio});
  return entry;
}

// A source of 3000 entries, "<prefix>0000" to "<prefix>2999", entry i's article htmlOf(i).
ZTSource Numbered(const std::string& name, char prefix, std::string (*htmlOf)(int)) {
  ZTSource source;
  source.m_manifest.m_name = name;
  char id[16];
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(id, sizeof(id), "%c%04d", prefix, i);
    source.m_entries.push_back(Entry(id, htmlOf(i)));
  }
  return source;
}

// A source whose two entries share a sound and one shows a picture in a sub-folder.
ZTSource WithMedia(const ztTempDir& dir) {
  mkdir(dir.File("media").c_str(), 0755);
  mkdir(dir.File("media/pics").c_str(), 0755);
  dir.Write("media/a.mp3", kSound);
  dir.Write("media/pics/b.png", std::string("\x89PNG\0", 5));
  ZTSource source;
  source.m_manifest.m_name = "media";
  source.m_mediaDir = dir.File("media");
  source.m_entries = {Entry("one", "<p>one</p>", {"a.mp3", "pics/b.png"}),
                      Entry("two", "<p>two</p>", {"a.mp3"})};
  return source;
}

// The bytes of the file at path in the work's file system, or "rc=<code>".
std::string FileBytes(const std::string& work, const char* path) {
  ztRef<ZTFileSystem> fs(new ZTFileSystem());
  ztRef<ZTFSFile> file;
  ztRef<ZTBinary> data;
  int rc = fs->SetFileName((work + "/articles/fs.cfg").c_str(), nullptr);
  if (!rc) rc = fs->GetFile(path, file.Out());
  if (!rc) rc = file->GetData(data.Out());
  return rc ? "rc=" + std::to_string(rc)
            : std::string(reinterpret_cast<const char*>(data->GetData()), data->GetLength());
}

TEST(ZTWorkCompilerTest, MediaFilesAreStoredWithAFinalNulAsArticlesAre) {
  ztTempDir dir;
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  ztTakeLog();
  ASSERT_EQ(compiler.Compile(WithMedia(dir), dir.File("work"), &summary), 0) << ztTakeLog();
  // The work is relocatable: every configuration names its tables relative to itself.
  ASSERT_EQ(rename(dir.File("work").c_str(), dir.File("moved").c_str()), 0);
  const std::string work = dir.File("moved");
  // Whoever serves a file drops its last byte: media keep all of theirs.
  EXPECT_EQ(FileBytes(work, "/media/a.mp3"), std::string(kSound) + '\0');
  EXPECT_EQ(FileBytes(work, "/media/pics/b.png"), std::string("\x89PNG\0\0", 6));
  EXPECT_EQ(FileBytes(work, "/entries/two.html"),
            "<h1><?ZT W?>two<?ZT /W?></h1>\n<p><?ZT W?>two<?ZT /W?></p>" + std::string(1, '\0'));
  EXPECT_EQ(FileBytes(work, "/media/none.mp3"), "rc=3000");
  EXPECT_FALSE(ztExists(work + "/media"));
  ZTWork opened;
  ASSERT_EQ(opened.Open(work), 0) << ztTakeLog();
  std::string title, path;
  ASSERT_EQ(opened.Describe(1, &title, &path), 0) << ztTakeLog();
  EXPECT_EQ(path, "/entries/two.html");
  EXPECT_TRUE(opened.HasTerminatedMedia());
}

TEST(ZTWorkCompilerTest, AMissingMediaFileFailsTheBuild) {
  ztTempDir dir;
  ZTSource source = WithMedia(dir);
  source.m_entries[1].m_media.push_back({"gone.mp3", ZTMediaKind::Audio});
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  ztTakeLog();
  EXPECT_EQ(compiler.Compile(source, dir.File("work"), &summary), 11);
  EXPECT_NE(ztTakeLog().find("gone.mp3"), std::string::npos);
  EXPECT_FALSE(ztExists(dir.File("work")));
}

// Thousands of entries: texts fill many compressed blocks and numbers need more than a byte.
TEST(ZTWorkCompilerTest, LargeListsAreReadAcrossTheirBlocks) {
  ztTempDir dir;
  const ZTSource source = Numbered("large", 'w', [](int i) {
    return "<p>word" + std::to_string(i % 700) + " and common text</p>";
  });
  ZTWorkCompiler compiler;
  ZTCompileSummary summary;
  ztTakeLog();
  ASSERT_EQ(compiler.Compile(source, dir.File("work"), &summary), 0) << ztTakeLog();
  ZTWork work;
  ASSERT_EQ(work.Open(dir.File("work")), 0) << ztTakeLog();
  const struct {
    const char* word;
    ZTWork::Mode mode;
    const char* first;
    size_t count;
  } lookups[] = {{"w0000", ZTWork::kExact, "w0000", 1},
                 {"W2999", ZTWork::kExact, "w2999", 1},
                 {"w15", ZTWork::kBegins, "w1500", 100},
                 {"777", ZTWork::kEnds, "w0777", 3},
                 {"w2?0?", ZTWork::kWildCard, "w2000", 100}};
  for (const auto& lookup : lookups) {
    std::vector<ZTWorkHeadword> hits;
    ASSERT_EQ(work.Lookup(lookup.word, lookup.mode, false, 1000, &hits), 0) << lookup.word;
    ASSERT_EQ(hits.size(), lookup.count) << lookup.word;
    EXPECT_EQ(hits[0].m_headword, lookup.first) << lookup.word;
  }
  std::vector<ZTWorkHit> hits;
  PRUint32 total = 0;
  ASSERT_EQ(work.Search("word699", 10, &total, &hits), 0) << ztTakeLog();
  EXPECT_EQ(total, 4u);  // w0699, w1399, w2099, w2799
  ASSERT_EQ(work.Search("common", 5, &total, &hits), 0) << ztTakeLog();
  EXPECT_EQ(total, 3000u);
  std::string html;
  ASSERT_EQ(work.Article(hits[0].m_uDocument, "common", &html), 0) << ztTakeLog();
  EXPECT_NE(html.find("<mark>common</mark> text"), std::string::npos) << html;
}

// Thousands of entries whose vocabulary grows as they come, compiled within budgets small enough
// to write the postings out after every entry or every few hundred, and the keys of the word
// lists in runs of one key or of a few hundred, and without one: the work's
// description records the size and checksum of every file, so equal descriptions are equal works.
TEST(ZTWorkCompilerTest, TheWorkIsTheSameWhateverTheMemoryBudget) {
  ztTempDir dir;
  ZTSource source = Numbered("budget", 'e', [](int i) {
    return "<p>the rare" + std::to_string(i) + " and word" + std::to_string(i % 300) +
           " then the end</p>";
  });
  for (size_t i = 0; i < source.m_entries.size(); ++i) {
    source.m_entries[i].m_variants = {"v" + std::to_string(i % 500)};
  }
  std::string expected;
  for (PRUint64 budget : {ZTWorkCompiler::kDefaultMemory, PRUint64(1), PRUint64(100000)}) {
    const std::string out = dir.File("work" + std::to_string(budget));
    ZTWorkCompiler compiler;
    compiler.SetMemoryBudget(budget);
    ZTCompileSummary summary;
    ztTakeLog();
    ASSERT_EQ(compiler.Compile(source, out, &summary), 0) << ztTakeLog();
    const std::string description = ztReadFile(out + "/work.ini");
    if (expected.empty()) expected = description;
    // Also: no file of runs was left in the work, which would be listed.
    EXPECT_EQ(description, expected) << budget;
  }
  ZTWork work;
  ASSERT_EQ(work.Open(dir.File("work1")), 0) << ztTakeLog();
  std::vector<ZTWorkHit> hits;
  PRUint32 total = 0;
  ASSERT_EQ(work.Search("word7", 20, &total, &hits), 0) << ztTakeLog();
  EXPECT_EQ(total, 10u);
}

// Progress names each phase: the entries every 10,000 (none here), the end of the indexing, each
// part as it is written (the headword list before its autocomplete tables, both before the
// index; the articles beside them), each with the time left, and the end.
TEST(ZTWorkCompilerTest, ProgressNamesEveryPartOfTheWritingWithTheTimeLeft) {
  ztTempDir dir;
  std::vector<std::string> lines;
  ZTWorkCompiler compiler;
  compiler.SetProgress([&lines](const std::string& line) { lines.push_back(line); });
  ZTCompileSummary summary;
  const ZTSource source =
      Numbered("progress", 'p', [](int i) { return "<p>" + std::to_string(i) + "</p>"; });
  ASSERT_EQ(compiler.Compile(source, dir.File("work"), &summary), 0) << ztTakeLog();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].rfind("entries indexed: 3000; writing, about ", 0), 0u) << lines[0];
  const auto at = [&lines](const std::string& part) {
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind(part + " written, about ", 0) == 0 && lines[i].size() > part.size() + 16 &&
          lines[i].compare(lines[i].size() - 7, 7, " s left") == 0) {
        return i;
      }
    }
    return size_t(0);
  };
  EXPECT_GT(at("articles"), 0u);
  EXPECT_GT(at("headword list"), 0u);
  EXPECT_GT(at("autocomplete tables"), at("headword list"));
  EXPECT_GT(at("index"), at("autocomplete tables"));
  EXPECT_EQ(lines.back(), "headwords, articles and index written");
}

}  // namespace
