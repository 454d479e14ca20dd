#include "tools/writer/detail/ztKeyRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"

namespace {

typedef std::vector<std::pair<std::string, PRUint32>> Keys;

// Keys with repeats (which must keep the order they came in), the empty key, bytes above 0x7F
// (which sort after ASCII) and keys that are prefixes of others.
Keys Sample() {
  Keys keys;
  const char* texts[] = {"pear", "",     "apple", "\xc3\xa9t\xc3\xa9",
                         "app",  "pear", "Zoo",   "apple",
                         "z",    "\xff", "pears", "a"};
  for (PRUint32 round = 0; round < 40; ++round) {
    for (const char* text : texts) {
      keys.emplace_back(std::string(text) + (round % 3 ? "" : std::to_string(round % 7)),
                        static_cast<PRUint32>(keys.size()));
    }
  }
  return keys;
}

// Whatever the budget (none, a run for every key, runs of a few keys), the keys come back
// sorted by their bytes, equal keys in the order they were added.
TEST(ztKeyRunsTest, MergesItsRunsIntoTheOrderOfTheKeysWhateverTheBudget) {
  const Keys keys = Sample();
  Keys expected = keys;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t budget : {size_t(0), size_t(1), size_t(300)}) {
    ztTempDir dir;
    ztKeyRuns runs(budget, dir.path());
    for (const auto& key : keys) ASSERT_EQ(runs.Add(key.first, key.second), 0) << ztTakeLog();
    EXPECT_EQ(runs.GetRunCount() > 0, budget > 0) << budget;
    Keys merged;
    ASSERT_EQ(runs.Merge([&merged](const std::string& key, PRUint32 number) {
      merged.emplace_back(key, number);
      return 0;
    }),
              0)
        << ztTakeLog();
    EXPECT_EQ(merged, expected) << budget;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "the runs' file is left behind";
  }
}

TEST(ztKeyRunsTest, TheSinksFailureEndsTheMerge) {
  ztTempDir dir;
  ztKeyRuns runs(1, dir.path());
  for (PRUint32 i = 0; i < 10; ++i) ASSERT_EQ(runs.Add(std::to_string(9 - i), i), 0);
  int calls = 0;
  EXPECT_EQ(runs.Merge([&calls](const std::string&, PRUint32) { return ++calls == 3 ? 10 : 0; }),
            10);
  EXPECT_EQ(calls, 3);
  // Runs that cannot be written fail the key that overflows the budget.
  ztKeyRuns nowhere(1, dir.File("none"));
  ztTakeLog();
  EXPECT_EQ(nowhere.Add("a", 0), 10);
  EXPECT_NE(ztTakeLog().find("Could not create a file"), std::string::npos);
}

}  // namespace
