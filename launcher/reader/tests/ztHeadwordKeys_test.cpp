// The rows of the reader's headword list over a compiled work: one row per key of the
// accent- and case-insensitive table, positions for typed beginnings, and the rows of look-ups.
#include "launcher/reader/ztHeadwordKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "find/ZTCursor.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ZTWorkCompiler.h"

namespace {

ZTSourceEntry Entry(const std::string& id, std::vector<std::string> headwords,
                    std::vector<std::string> variants = {}) {
  ZTSourceEntry entry;
  entry.m_id = id;
  entry.m_headwords = headwords;
  entry.m_variants = variants;
  entry.m_html = "<p>" + id + "</p>";
  return entry;
}

class HeadwordKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ztTakeLog();
    ZTSource source;
    source.m_manifest.m_name = "keys";
    source.m_manifest.m_title = "Keys";
    // Keys in order: abbey, colour, creme, creme brulee, zebra; "Colour" and "colour" are
    // two entries of one key, "crème" and its variant "creme" one entry.
    source.m_entries = {Entry("creme", {"crème"}, {"creme"}),
                        Entry("brulee", {"crème brûlée"}),
                        Entry("Colour", {"Colour"}),
                        Entry("colour", {"colour"}),
                        Entry("abbey", {"abbey"}),
                        Entry("zebra", {"Zebra"})};
    ZTWorkCompiler compiler;
    ZTCompileSummary summary;
    ASSERT_EQ(compiler.Compile(source, m_dir.path() + "/work", &summary), 0) << ztTakeLog();
    ASSERT_EQ(m_work.Open(m_dir.path() + "/work"), 0) << ztTakeLog();
    ASSERT_EQ(m_keys.Open(m_work.GetWordList()), 0) << ztTakeLog();
  }

  std::vector<PRUint32> Rows(const std::string& word, ZTWork::Mode mode) {
    ZTCursor* words = nullptr;
    std::vector<PRUint32> rows;
    EXPECT_EQ(m_work.LookupWords(word, mode, false, &words), 0) << ztTakeLog();
    if (words) {
      EXPECT_EQ(m_keys.RowsOf(words, &rows), 0) << ztTakeLog();
    }
    ztRelease(words);
    return rows;
  }

  ztTempDir m_dir;
  ZTWork m_work;
  ztHeadwordKeys m_keys;
};

TEST_F(HeadwordKeysTest, PositionsTypedBeginningsAmongTheKeys) {
  struct Case {
    const char* typed;
    PRUint32 row, count;
  } cases[] = {
      {"", 0, 5},                           // every row
      {"CRÈ", 2, 2},                        // case and accents do not matter
      {"creme b", 3, 1}, {"colour", 1, 1},  // two spellings, one row
      {"b", 1, 0},                          // nothing begins with it: where it would be
      {"zz", 5, 0},                         // after the last row
  };
  for (const Case& c : cases) {
    PRUint32 row = 99, count = 99;
    ASSERT_EQ(m_keys.Position(c.typed, &row, &count), 0) << c.typed << ztTakeLog();
    EXPECT_EQ(row, c.row) << c.typed;
    EXPECT_EQ(count, c.count) << c.typed;
  }
}

TEST_F(HeadwordKeysTest, LookupsGiveEachKeyOnce) {
  EXPECT_EQ(Rows("creme", ZTWork::kExact), std::vector<PRUint32>({2}));
  EXPECT_EQ(Rows("COLOUR", ZTWork::kExact), std::vector<PRUint32>({1}));
  EXPECT_EQ(Rows("*e*", ZTWork::kWildCard), std::vector<PRUint32>({0, 2, 3, 4}));
  EXPECT_EQ(Rows("c.*", ZTWork::kRegExp), std::vector<PRUint32>({1, 2, 3}));
  EXPECT_TRUE(Rows("nothing", ZTWork::kExact).empty());
}

TEST(HeadwordKeys, RefusesUseBeforeOpen) {
  ztHeadwordKeys keys;
  PRUint32 row = 0, count = 0;
  EXPECT_NE(keys.Position("a", &row, &count), 0);
  EXPECT_NE(keys.Open(nullptr), 0);
}

}  // namespace
