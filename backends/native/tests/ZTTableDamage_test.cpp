// Tables written by the table writer, then damaged one file at a time: reading every record
// and looking every key up through the native module ends with the error that names the
// damage, never with a crash or wrong values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "backends/native/ZTNativeErrors.h"
#include "backends/native/tests/ztNativeTestTables.h"
#include "core/ZTBinary.h"
#include "core/ztRef.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "tools/writer/ZTTableWriter.h"

namespace {

const PRUint32 kRows = 300;

class ZTTableDamageTest : public ::testing::Test {
 public:
  // KEY (sorted, plain), VALUE (compressed in blocks of 1 KiB); 16 records a page.
  void SetUp() override {
    ZTTableWriter writer;
    ZTDataFieldSpec compressed;
    compressed.m_bCompressed = true;
    int key = -1, value = -1;
    ASSERT_EQ(ZT_OK, writer.AddDataField("KEY", ZTDataFieldSpec(), &key));
    ASSERT_EQ(ZT_OK, writer.AddDataField("VALUE", compressed, &value));
    ASSERT_EQ(ZT_OK, writer.SetLookupField(key));
    ASSERT_EQ(ZT_OK, writer.SetPageSize(16));
    ASSERT_EQ(ZT_OK, writer.SetBlockSize(1024));
    m_path = m_dir.File("t");
    ASSERT_EQ(ZT_OK, writer.Begin(m_path.c_str()));
    ZTWriterRow row(writer.GetFieldCount());
    m_keys = ztNumberedKeys(kRows);
    for (const std::string& k : m_keys) {
      const std::string text = "the value of " + k + std::string(40, '.');  // borrowed by row
      row.SetText(key, k.c_str());
      row.SetText(value, text.c_str());
      ASSERT_EQ(ZT_OK, writer.AddRow(row));
    }
    ASSERT_EQ(ZT_OK, writer.Finish());
  }

  std::string File(const std::string& name) const { return m_path + "/" + name; }

  // Opens the table through the factory, reads both fields of every record and looks every
  // key up: the first code that is not ZT_OK, or ZT_OK.
  int ReadAll() const {
    ztRef<ZTIRecordSet> set;
    ztRef<ZTIFldCollection> fields;
    ztRef<ZTIField> key, value;
    int rc = ztCreateRecordSet(("native:" + m_path).c_str(), set.Out());
    if (rc == ZT_OK) rc = set->GetFldCollection(fields.Out());
    if (rc == ZT_OK) rc = fields->GetField("KEY", key.Out());
    if (rc == ZT_OK) rc = fields->GetField("VALUE", value.Out());
    for (PRUint32 i = 0; rc == ZT_OK && i < kRows; ++i) {
      ztRef<ZTIRecord> record;
      ztRef<ZTBinary> k, v;
      rc = set->GetRecord(i, record.Out());
      if (rc == ZT_OK) rc = record->GetDataFieldValue(key.Get(), k.Out());
      if (rc == ZT_OK) rc = record->GetDataFieldValue(value.Get(), v.Out());
      PRUint32 found = 0;
      if (rc == ZT_OK) rc = set->LookupText(m_keys[i].c_str(), ztfLookupEqual, &found);
      EXPECT_TRUE(rc != ZT_OK || found == i) << m_keys[i];
    }
    return rc;
  }

  ztTempDir m_dir;
  std::string m_path;
  std::vector<std::string> m_keys;
};

void Truncate(const std::string& path, double fraction) {
  std::filesystem::resize_file(
      path, static_cast<std::uintmax_t>(std::filesystem::file_size(path) * fraction));
}

TEST_F(ZTTableDamageTest, TheUndamagedTableReadsWhole) {
  ztTakeLog();
  EXPECT_EQ(ZT_OK, ReadAll());
  EXPECT_EQ("", ztTakeLog());
}

TEST_F(ZTTableDamageTest, EachDamageEndsWithItsError) {
  struct Case {
    const char* m_pcName;
    std::function<void(ZTTableDamageTest*)> m_damage;
    int m_iCode;
    const char* m_pcMessage;
  };
  const Case cases[] = {
      // Fewer records than the lookup index's pages describe.
      {"a record file cut short",
       [](ZTTableDamageTest* t) { Truncate(t->File("records.dat"), 0.5); }, ZT_E_FAILED,
       "lookup.lc describes more than"},
      {"a compressed block overwritten",
       [](ZTTableDamageTest* t) {
         std::string bytes = ztReadFile(t->File("f1.0.dat"));
         bytes.replace(bytes.size() / 2, 64, std::string(64, '\x55'));
         t->m_dir.Write("t/f1.0.dat", bytes);
       },
       ZT_NATIVE_E_INFLATE, "[ZTPageFileFragment::LoadFromFile] The block at"},
      // The catalog is refused when the file opens; every read then misses its block.
      {"a compressed file cut short",
       [](ZTTableDamageTest* t) { Truncate(t->File("f1.0.dat"), 0.5); }, ZT_NATIVE_E_BLOCK,
       "[ZTPageFile::LoadCatalog] Catalog"},
      {"a lookup index of garbage",
       [](ZTTableDamageTest* t) { t->m_dir.Write("t/lookup.lc", "k\tz\tmany\t1\n"); }, ZT_E_FAILED,
       "[ZTLCFile::Load]"},
      {"a page size of 0",
       [](ZTTableDamageTest* t) {
         const std::string config = ztReadFile(t->File("config.cft"));
         t->m_dir.Write("t/config.cft",
                        std::regex_replace(config, std::regex("PAGESIZE=[0-9]+"), "PAGESIZE=0"));
       },
       ZT_E_BADOPTION, "[ZTPageFile::Configure] Invalid PAGESIZE"},
  };
  for (const Case& c : cases) {
    SetUp();  // a fresh table in place of the last one
    c.m_damage(this);
    ztTakeLog();
    EXPECT_EQ(c.m_iCode, ReadAll()) << c.m_pcName;
    EXPECT_NE(std::string::npos, ztTakeLog().find(c.m_pcMessage)) << c.m_pcName;
  }
}

}  // namespace
