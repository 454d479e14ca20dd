// Opening a record set from a component URL, looking a key up and reading a record's fields,
// with every reference held by a ztRef.
#include <cstdio>

#include "core/ztRef.h"
#include "docs/examples/write_table.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "testing/ztTempDir.h"

// [open]
// Prints the ID of the record whose WORD is key.
int PrintId(const std::string& table, const char* key) {
  ztRef<ZTIRecordSet> set;
  // "native:<path>" asks the factory for the component "recordset:native", whose module
  // opens the table; the set comes with one reference, which `set` releases.
  int rc = ztCreateRecordSet(("native:" + table).c_str(), set.Out());
  if (rc != ZT_OK) return rc;
  PRUint32 n = 0;
  rc = set->LookupText(key, ztfLookupEqual, &n);  // ZT_E_NOTFOUND when no record has it
  if (rc != ZT_OK) return rc;
  ztRef<ZTIFldCollection> fields;
  ztRef<ZTIField> id;
  ztRef<ZTIRecord> record;
  rc = set->GetFldCollection(fields.Out());
  if (rc == ZT_OK) rc = fields->GetField("ID", id.Out());
  if (rc == ZT_OK) rc = set->GetRecord(n, record.Out());
  PRUint32 value = 0;
  if (rc == ZT_OK) rc = record->GetUNumFieldValue(id.Get(), &value);
  if (rc == ZT_OK) std::printf("%s: record %u, ID %u\n", key, n, value);
  return rc;  // every reference is released here, on success and on failure alike
}
// [open]

int main() {
  ztTempDir dir;
  const std::string table = WriteExampleTable(dir.path());
  if (table.empty()) return 1;
  if (PrintId(table, "banana") != ZT_OK) return 1;
  return PrintId(table, "durian") == ZT_E_NOTFOUND ? 0 : 1;
}
