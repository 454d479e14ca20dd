#include "tools/zt/source/detail/ztFirstLines.h"

#include <gtest/gtest.h>

namespace {

// Each hash keeps the first line it came on, through the table's growth (from 1024 slots), and
// a hash of 0 stands with 1.
TEST(ztFirstLinesTest, EachHashKeepsTheLineItFirstCameOn) {
  ztFirstLines lines;
  PRUint32 first = 0;
  for (PRUint32 i = 1; i <= 5000; ++i) {
    ASSERT_TRUE(lines.Note(PRUint64(i) * 0x9E3779B97F4A7C15ull, i, &first)) << i;
  }
  for (PRUint32 i = 1; i <= 5000; i += 499) {
    EXPECT_FALSE(lines.Note(PRUint64(i) * 0x9E3779B97F4A7C15ull, 9999, &first)) << i;
    EXPECT_EQ(first, i);
  }
  // Hashes whose bits give the same slot go to the next free ones.
  EXPECT_TRUE(lines.Note(1ull << 45, 7, &first));
  EXPECT_TRUE(lines.Note(1ull << 46, 8, &first));
  EXPECT_FALSE(lines.Note(1ull << 46, 9, &first));
  EXPECT_EQ(first, 8u);
  EXPECT_TRUE(lines.Note(0, 10, &first));
  EXPECT_FALSE(lines.Note(1, 11, &first));
  EXPECT_EQ(first, 10u);
  lines.Clear();
  EXPECT_TRUE(lines.Note(1, 12, &first));
}

}  // namespace
