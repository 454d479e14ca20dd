#include "tools/writer/detail/ztSpooledRows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"

namespace {

// Rows kept on disk are written as the same rows kept in memory: texts (empty, long, with every
// byte but NUL), numbers and links, over many pages of compressed blocks.
TEST(ztSpooledRowsTest, ATableOfSpooledRowsIsTheTableOfTheRowsInMemory) {
  ztTempDir dir;
  std::vector<std::string> texts;
  for (PRUint32 i = 0; i < 3000; ++i) {
    std::string text(i % 50, static_cast<char>(1 + i % 255));
    if (i % 97 == 0) text = std::string(5000, 'x');
    texts.push_back(text);
  }
  ztCellRows memory(3);
  ztSpooledRows spooled(3);
  ASSERT_EQ(spooled.Open(dir.path()), 0) << ztTakeLog();
  for (PRUint32 i = 0; i < texts.size(); ++i) {
    memory.AddText(texts[i]);
    spooled.AddText(texts[i]);
    memory.AddNumber(i * 7919);
    spooled.AddNumber(i * 7919);
    memory.AddLink(i * 3, i % 4);
    spooled.AddLink(i * 3, i % 4);
  }
  ASSERT_EQ(spooled.Finish(), 0) << ztTakeLog();
  ASSERT_EQ(spooled.GetRowCount(), texts.size());
  // Read out of order, a row is read again from the first.
  EXPECT_EQ(spooled.Get(2000, 1).m_uNum, 2000u * 7919);
  EXPECT_EQ(spooled.Get(5, 0).Text(), texts[5]);
  EXPECT_EQ(spooled.Get(5, 2).m_uCount, 1u);
  std::string tables[2];
  for (int i = 0; i < 2; ++i) {
    const std::string path = dir.File(i ? "spooled" : "memory");
    const std::vector<ztColumn> columns = {
        {"TEXT", 't', nullptr, nullptr, 4096, 1}, {"NUM", 'n', nullptr}, {"LINK", 'l', "x"}};
    const ztRowSource& rows = i ? static_cast<const ztRowSource&>(spooled) : memory;
    ASSERT_EQ(ztWriteColumnTable(path, columns, rows, false, 16, nullptr, true), 0) << ztTakeLog();
    for (const char* file : {"/config.cft", "/records.dat", "/f0.0.dat", "/f0.0.cat"}) {
      tables[i] += ztReadFile(path + file) + "|";
    }
  }
  EXPECT_GT(tables[0].size(), 10000u);
  EXPECT_EQ(tables[1], tables[0]);
}

}  // namespace
