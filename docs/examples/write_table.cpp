// Writes the small table the other examples read: one text field WORD, sorted on it, and a
// number ID. Returns the table's directory, or an empty string on failure.
#include "docs/examples/write_table.h"

#include "tools/writer/ZTTableWriter.h"

std::string WriteExampleTable(const std::string& directory) {
  ZTTableWriter writer;
  int word = -1, id = -1;
  int rc = writer.AddDataField("WORD", ZTDataFieldSpec(), &word);
  if (rc == ZT_OK) rc = writer.AddNumField("ID", "ULONG", &id);
  if (rc == ZT_OK) rc = writer.SetLookupField(word);
  const std::string path = directory + "/words";
  if (rc == ZT_OK) rc = writer.Begin(path.c_str());
  ZTWriterRow row(writer.GetFieldCount());
  const char* const words[] = {"apple", "banana", "cherry"};
  for (PRUint32 i = 0; rc == ZT_OK && i < 3; ++i) {
    row.SetText(word, words[i]);
    row.SetNum(id, 100 + i);
    rc = writer.AddRow(row);
  }
  if (rc == ZT_OK) rc = writer.Finish();
  return rc == ZT_OK ? path : std::string();
}
