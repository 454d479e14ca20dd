// zt build: the sample source compiled again, and sources it must refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/ztTempDir.h"
#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

TEST(ztBuildCommand, CompilesASourceWithItsMedia) {
  ztTempDir dir;
  const std::string out = dir.File("cuisine");
  const ztToolRun run = ztRunTool({"build", ZT_SAMPLE_SOURCE, out});
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(run.m_out.rfind(out + ": 36 entries, 58 headwords, ", 0), 0u) << run.m_out;
  // The 36 articles, the 3 pronunciations and the lists of the 3 entries that attach them.
  EXPECT_NE(ztRunTool({"info", out}).m_out.find("  articles/files                   42 records"),
            std::string::npos);
  EXPECT_EQ(ztRunTool({"lookup", out, "aioli"}).m_out, "aioli\taioli\naïoli\taioli\n");
  // The work is not built over an existing one.
  const ztToolRun again = ztRunTool({"build", ZT_SAMPLE_SOURCE, out});
  EXPECT_EQ(again.m_iStatus, 1);
  EXPECT_EQ(ztLines(again.m_err).size(), 1u) << again.m_err;
}

// Within a budget so small that the postings are written out after every entry, and the keys of
// the headword list and of the index's words sorted in runs of one key, the sample is compiled
// into the work the build made without one (its description records the size and
// checksum of every file); a budget that is no size is refused.
TEST(ztBuildCommand, TheSampleCompiledInATinyBudgetIsTheSameWork) {
  ztTempDir dir;
  const std::string out = dir.File("cuisine");
  const ztToolRun run = ztRunTool({"build", "--memory", "1", ZT_SAMPLE_SOURCE, out});
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(ztReadFile(out + "/work.ini"), ztReadFile(std::string(ZT_SAMPLE_WORK) + "/work.ini"));
  EXPECT_EQ(ztRunTool({"build", "--memory", "2K", ZT_SAMPLE_SOURCE, dir.File("k")}).m_iStatus, 0);
  for (const char* bad : {"0", "12X", "M", "-5", "1.5G", "999999999999G"}) {
    const ztToolRun refused =
        ztRunTool({"build", "--memory", bad, ZT_SAMPLE_SOURCE, dir.File("x")});
    EXPECT_EQ(refused.m_iStatus, 2) << bad;
    EXPECT_NE(refused.m_err.find("--memory"), std::string::npos) << bad << refused.m_err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("x")));
}

TEST(ztBuildCommand, RefusesABadSourceAndLeavesNothing) {
  ztTempDir dir;
  std::filesystem::create_directory(dir.File("src"));
  dir.Write("src/manifest.json", "{\"name\": \"bad\", \"title\": \"Bad\", \"language\": \"en\"}");
  dir.Write("src/entries.jsonl",
            "{\"id\": \"a\", \"headwords\": [\"a\"], \"html\": \"\"}\n"
            "{\"id\": \"b\", \"headwords\": [], \"html\": \"\"}\n");
  const ztToolRun run = ztRunTool({"build", dir.File("src"), dir.File("out")});
  EXPECT_EQ(run.m_iStatus, 1);
  EXPECT_NE(run.m_err.find("entries.jsonl"), std::string::npos) << run.m_err;
  EXPECT_NE(run.m_err.find("2"), std::string::npos) << run.m_err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
}

}  // namespace
