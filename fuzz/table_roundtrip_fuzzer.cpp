// Rows from the input, written by the table writer and read back through the native module:
// every row must come back equal and every key must find its row. The first byte chooses the
// layout (compressed content, compressed records, lengths stored or taken from the successor),
// the second the page size; then each row is a key (length byte, bytes), a value (length byte,
// bytes) and a 32-bit number.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "core/ztRef.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "fuzz/ztFuzzCheck.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTTableWriter.h"

namespace {

struct Row {
  std::string m_key;
  std::string m_value;
  PRUint32 m_uNumber = 0;
};

// Reads up to 200 rows; key bytes below 0x20 (the lookup index's separators) become letters.
std::vector<Row> ReadRows(const uint8_t* data, size_t size) {
  std::vector<Row> rows;
  size_t at = 0;
  auto take = [&](size_t n) {
    std::string bytes(reinterpret_cast<const char*>(data) + at, std::min(n, size - at));
    at += bytes.size();
    return bytes;
  };
  while (at < size && rows.size() < 200) {
    Row row;
    row.m_key = take(data[at++] % 32 + 1);
    if (row.m_key.empty()) break;  // the lookup refuses empty keys
    for (char& c : row.m_key) {
      if (static_cast<unsigned char>(c) < 0x20) c = static_cast<char>('a' + c % 26);
    }
    if (at < size) row.m_value = take(data[at++]);
    const std::string number = take(4);
    for (char c : number) row.m_uNumber = row.m_uNumber << 8 | static_cast<unsigned char>(c);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.m_key < b.m_key; });
  rows.erase(std::unique(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.m_key == b.m_key; }),
             rows.end());
  return rows;
}

struct Fields {
  int m_iKey = -1, m_iValue = -1, m_iNumber = -1;
};

void Write(const std::string& path, uint8_t layout, uint8_t page, const std::vector<Row>& rows) {
  ZTTableWriter writer;
  ZTDataFieldSpec value;
  value.m_bCompressed = layout & 1;
  value.m_pcCountType = layout & 2 ? "USHORT" : nullptr;
  Fields f;
  ztFuzzCheck(writer.AddDataField("KEY", ZTDataFieldSpec(), &f.m_iKey) == ZT_OK);
  ztFuzzCheck(writer.AddDataField("VALUE", value, &f.m_iValue) == ZT_OK);
  ztFuzzCheck(writer.AddNumField("NUMBER", "ULONG", &f.m_iNumber) == ZT_OK);
  ztFuzzCheck(writer.SetLookupField(f.m_iKey) == ZT_OK);
  ztFuzzCheck(writer.SetPageSize(page % 16 + 1) == ZT_OK);
  ztFuzzCheck(writer.SetBlockSize(256) == ZT_OK);
  writer.SetRecordCompression(layout & 4);
  ztFuzzCheck(writer.Begin(path.c_str()) == ZT_OK);
  ZTWriterRow row(writer.GetFieldCount());
  for (const Row& r : rows) {
    row.SetText(f.m_iKey, r.m_key.c_str());
    row.SetData(f.m_iValue, r.m_value.data(), static_cast<PRUint32>(r.m_value.size()));
    row.SetNum(f.m_iNumber, r.m_uNumber);
    ztFuzzCheck(writer.AddRow(row) == ZT_OK);
  }
  ztFuzzCheck(writer.Finish() == ZT_OK);
}

std::string Value(ZTIRecord* record, ZTIField* field) {
  ztRef<ZTBinary> value;
  ztFuzzCheck(record->GetDataFieldValue(field, value.Out()) == ZT_OK && value);
  return std::string(reinterpret_cast<const char*>(value->GetData()), value->GetLength());
}

void ReadBack(const std::string& path, const std::vector<Row>& rows) {
  ztRef<ZTIRecordSet> set;
  ztFuzzCheck(ztCreateRecordSet(("native:" + path).c_str(), set.Out()) == ZT_OK);
  PRUint32 count = 0;
  ztFuzzCheck(set->GetCount(&count) == ZT_OK && count == rows.size());
  ztRef<ZTIFldCollection> fields;
  ztRef<ZTIField> key, value, number;
  ztFuzzCheck(set->GetFldCollection(fields.Out()) == ZT_OK);
  ztFuzzCheck(fields->GetField("KEY", key.Out()) == ZT_OK);
  ztFuzzCheck(fields->GetField("VALUE", value.Out()) == ZT_OK);
  ztFuzzCheck(fields->GetField("NUMBER", number.Out()) == ZT_OK);
  for (PRUint32 i = 0; i < count; ++i) {
    ztRef<ZTIRecord> record;
    ztFuzzCheck(set->GetRecord(i, record.Out()) == ZT_OK);
    // A text key is stored with its NUL.
    ztFuzzCheck(Value(record.Get(), key.Get()) == rows[i].m_key + '\0');
    ztFuzzCheck(Value(record.Get(), value.Get()) == rows[i].m_value);
    PRUint32 n = 0;
    ztFuzzCheck(record->GetUNumFieldValue(number.Get(), &n) == ZT_OK && n == rows[i].m_uNumber);
    PRUint32 found = 0;
    ztFuzzCheck(set->LookupText(rows[i].m_key.c_str(), ztfLookupEqual, &found) == ZT_OK);
    ztFuzzCheck(found == i);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ztTempDir* s_dir = [] {
    ztUseBuiltComponents();
    return new ztTempDir();
  }();
  if (size < 3 || size > 16384) return 0;
  const std::vector<Row> rows = ReadRows(data + 2, size - 2);
  const std::string path = s_dir->File("table");
  if (rows.empty()) return 0;
  Write(path, data[0], data[1], rows);
  ReadBack(path, rows);
  return 0;
}
