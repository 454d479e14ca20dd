/*
 * Tests ZTFileSystemBuilder end to end in a temporary directory. A small tree writes its
 * configuration and four tables. Wrong directory or file numbers, and a missing root, fail with a
 * logged message. Contents given whole, spooled, or copied from disk give the same table files
 * byte for byte. Each failing case clears the log with ztTakeLog first, so only its own messages
 * are searched.
 */
#include "tools/writer/ZTFileSystemBuilder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/writer/detail/ztFileChunks.h"

namespace {

TEST(FileSystemBuilderTest, WritesTheTablesAndTheirConfiguration) {
  ztTempDir dir;
  ZTFileSystemBuilder builder;
  // Fields are name, parent, children, files. The root (0) has child directory 1, directory "a"
  // holds file 0, and the file's parent is 1.
  builder.AddDirectory({"", 0, {1}, {}});
  builder.AddDirectory({"a", 0, {}, {0}});
  builder.AddFile({"x.html", 1, "X", "<p>x</p>"});
  std::string config;
  ASSERT_EQ(builder.Write(dir.path(), &config), 0) << ztTakeLog();
  EXPECT_EQ(config, dir.File("fs.cfg"));
  const std::string text = ztReadFile(config);
  // Each table's section names its directory with a native: URL.
  EXPECT_NE(text.find("[DIRTABLE]\nRSURL=native:" + dir.File("dirs") + "\n"), std::string::npos);
  EXPECT_NE(text.find("[FILETABLE]\nRSURL=native:" + dir.File("files") + "\n"), std::string::npos);
  for (const char* table : {"dirs", "files", "dirlist", "filelist"}) {
    EXPECT_FALSE(ztReadFile(dir.File(table) + "/config.cft").empty()) << table;
  }
}

TEST(FileSystemBuilderTest, NumbersNamingNothingAreRefused) {
  const struct {
    ZTBuilderDirectory m_dir;
    ZTBuilderFile m_file;
    const char* m_pcMessage;
  } cases[] = {
      {{"a", 2, {}, {}},
       {"f", 0, "", ""},
       "the parent of directory 1 is 2; there are 2 directories"},
      {{"a", 0, {7}, {}}, {"f", 0, "", ""}, "a child of directory 1 is 7; there are 2 directories"},
      {{"a", 0, {}, {1}}, {"f", 0, "", ""}, "a file of directory 1 is 1; there are 1 files"},
      {{"a", 0, {}, {}}, {"f", 3, "", ""}, "the parent of file 0 is 3; there are 2 directories"},
  };
  for (const auto& c : cases) {
    ztTempDir dir;
    ZTFileSystemBuilder builder;
    builder.AddDirectory({"", 0, {1}, {0}});
    builder.AddDirectory(c.m_dir);
    builder.AddFile(c.m_file);
    std::string config;
    ztTakeLog();
    // Every such case returns 1 and leaves config empty.
    EXPECT_EQ(builder.Write(dir.path(), &config), 1) << c.m_pcMessage;
    EXPECT_NE(ztTakeLog().find(c.m_pcMessage), std::string::npos) << c.m_pcMessage;
    EXPECT_TRUE(config.empty());
  }
}

TEST(FileSystemBuilderTest, ATreeWithoutARootIsRefused) {
  ztTempDir dir;
  ZTFileSystemBuilder builder;
  std::string config;
  ztTakeLog();
  // With no directory added, there is no directory 0 to be the root.
  EXPECT_EQ(builder.Write(dir.path(), &config), 1);
  EXPECT_NE(ztTakeLog().find("the file system has no root"), std::string::npos);
}

// Contents kept in a spool are written as those kept in memory: texts with their NUL, bytes as
// they are, an empty one, and enough of them to fill several blocks.
TEST(FileSystemBuilderTest, SpooledContentsAreWrittenAsThoseInMemory) {
  ztTempDir dir;
  std::string tables[2];
  for (int spooled = 0; spooled < 2; ++spooled) {
    const std::string out = dir.File(spooled ? "spooled" : "memory");
    ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
    ZTFileSystemBuilder builder;
    if (spooled) {
      ASSERT_EQ(builder.SetSpoolDirectory(out), 0) << ztTakeLog();
    }
    ZTBuilderDirectory root{"", 0, {}, {}};
    for (PRUint32 i = 0; i < 2000; ++i) {
      // Contents run from 0 to 6 bytes of one letter. Every third file is binary and gets a NUL
      // and 0x01 appended. For example, i = 0 gives the 2 bytes "\0\x01", and i = 7 gives an empty
      // text.
      ZTBuilderFile file{"f" + std::to_string(i), 0, "T", std::string(i % 7, 'a' + i % 26)};
      file.m_bBinary = i % 3 == 0;
      if (file.m_bBinary) file.m_content += std::string("\0\x01", 2);
      builder.AddFile(file);
      root.m_files.push_back(i);
    }
    builder.AddDirectory(root);
    std::string config;
    ASSERT_EQ(builder.Write(out, &config), 0) << ztTakeLog();
    for (const char* file : {"/files/config.cft", "/files/records.dat", "/files/f0.0.dat",
                             "/files/f2.0.dat", "/files/f3.0.dat", "/files/f3.0.cat"}) {
      tables[spooled] += ztReadFile(out + file) + "|";
    }
  }
  EXPECT_GT(tables[0].size(), 1000u);
  // The two runs' files, joined with "|", must be identical.
  EXPECT_EQ(tables[0], tables[1]);
  // Spooling needs a directory to keep its file in, and comes before the files.
  ZTFileSystemBuilder builder;
  ztTakeLog();
  // A missing directory gives 10; after a file is added, setting the spool gives 2.
  EXPECT_EQ(builder.SetSpoolDirectory(dir.File("none")), 10);
  builder.AddFile({"x.html", 0, "X", "x"});
  EXPECT_EQ(builder.SetSpoolDirectory(dir.path()), 2);
}

// Files copied from disk a chunk at a time, into the spool or into memory, are written as the
// same contents given whole: empty, shorter and longer than a chunk, texts and bytes.
TEST(FileSystemBuilderTest, FilesCopiedFromDiskAreWrittenAsContentsGivenWhole) {
  ztTempDir dir;
  // Sizes around one chunk: empty, one byte, one short of a chunk, exactly a chunk, and three
  // chunks plus 5. Each size is used twice: even i as text, odd i as bytes.
  const size_t sizes[] = {0, 1, kZtFileChunk - 1, kZtFileChunk, 3 * kZtFileChunk + 5};
  std::string tables[3];
  for (int way = 0; way < 3; ++way) {  // given whole, copied into memory, copied into the spool
    const std::string out = dir.File("out" + std::to_string(way));
    ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
    ZTFileSystemBuilder builder;
    if (way == 2) {
      ASSERT_EQ(builder.SetSpoolDirectory(out), 0) << ztTakeLog();
    }
    ZTBuilderDirectory root{"", 0, {}, {}};
    for (PRUint32 i = 0; i < 2 * (sizeof sizes / sizeof *sizes); ++i) {
      std::string bytes(sizes[i / 2], '\0');
      // b * 7 + i makes each file's bytes differ by position and by file.
      for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>(b * 7 + i);
      ZTBuilderFile file{"f" + std::to_string(i), 0, "T", bytes};
      file.m_bBinary = i % 2 == 1;
      const std::string path = dir.File("source" + std::to_string(i));
      // Every way writes the source; only the copying ways read it.
      std::ofstream(path, std::ios::binary) << bytes;
      if (way == 0) {
        builder.AddFile(file);
      } else {
        // The label "test" leads this file's messages, as the missing-file check shows.
        ASSERT_EQ(builder.AddFileFrom(file, path, "test"), 0) << ztTakeLog();
      }
      root.m_files.push_back(i);
    }
    builder.AddDirectory(root);
    std::string config;
    ASSERT_EQ(builder.Write(out, &config), 0) << ztTakeLog();
    for (const char* file : {"/files/records.dat", "/files/f3.0.dat", "/files/f3.0.cat"}) {
      tables[way] += ztReadFile(out + file) + "|";
    }
  }
  EXPECT_GT(tables[0].size(), 1000u);
  EXPECT_EQ(tables[1], tables[0]);
  EXPECT_EQ(tables[2], tables[0]);
  // A file that cannot be copied is named, and the table is not written.
  ZTFileSystemBuilder builder;
  ASSERT_EQ(builder.SetSpoolDirectory(dir.path()), 0);
  builder.AddDirectory({"", 0, {}, {}});
  ztTakeLog();
  // A missing file gives 11; a directory, like the pipe, gives 10.
  EXPECT_EQ(builder.AddFileFrom({"m", 0, "M", ""}, dir.File("missing"), "test"), 11);
  EXPECT_NE(ztTakeLog().find("test " + dir.File("missing") + ": no such file"), std::string::npos);
  EXPECT_EQ(builder.AddFileFrom({"d", 0, "D", ""}, dir.path(), "test"), 10);
  EXPECT_NE(ztTakeLog().find(": not a file"), std::string::npos);
  // A named pipe nobody writes to is refused at once, not waited on.
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(builder.AddFileFrom({"p", 0, "P", ""}, dir.File("pipe"), "test"), 10);
  EXPECT_NE(ztTakeLog().find(": not a file"), std::string::npos);
  std::string config;
  EXPECT_NE(builder.Write(dir.File("out0"), &config), 0);
}

}  // namespace
