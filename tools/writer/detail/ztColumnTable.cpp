/*
 * Writes a small native table from column declarations and a row source in two readings of the
 * rows. MeasureAll reads every cell once to find each column's largest values, and Declare turns
 * those extents into the narrowest field types on a ZTTableWriter. The rows are then read again in
 * order and copied cell by cell into one reused ZTWriterRow for AddRow. The row source's error is
 * checked after each reading, so a failed read stops the table before Finish. ztWriteTextFile
 * writes a whole text file in one call.
 */
#include "tools/writer/detail/ztColumnTable.h"

#include <plstr.h>
#include <prio.h>

#include <algorithm>

#include "core/ZTErrors.h"
#include "tools/writer/ZTTableWriter.h"

namespace {

// The largest values a column holds: numbers or link starts, and the total and largest length
// of its texts or link counts; for links, whether their ranges follow each other.
struct Extent {
  // Texts and bytes: the sum of their stored lengths, i.e. the content file's size; numbers and
  // links: the largest value or first record.
  PRUint64 m_uFirst = 0;
  // Texts and bytes: the longest stored length; links: the largest count; numbers leave it 0.
  PRUint64 m_uCount = 0;
  bool m_bConsecutive = true;  // links: each range begins where the previous one ends
  PRUint64 m_uEnd = 0;         // links: where the last range ends
};

// A file asked to be read whole when its table opens is read on demand when larger than the
// limit: what opening a table reads stays the same however large the table grows.
const char* BoundedMode(const char* mode, PRUint64 bytes) {
  const bool whole = mode && PL_strcasecmp(mode, "PREMAPPED") == 0;
  // The mode is compared without case, and a null mode stays null. With the limit of 1 << 20, a 2
  // MiB file asked PREMAPPED gets null (the reader's default), a 1 MiB file keeps it, and any
  // other mode passes unchanged.
  return whole && bytes > kZtReadWholeLimit ? nullptr : mode;
}

bool IsData(const ztColumn& column) {
  return column.m_cKind == 't' || column.m_cKind == 'b';
}

void Measure(const ztCell& cell, char kind, bool first, Extent* pExtent) {
  Extent& extent = *pExtent;
  if (kind == 't' || kind == 'b') {
    // A text counts its terminating NUL: "abc" adds 4 to the total and may raise the longest to 4.
    const PRUint64 length = cell.Text().size() + (kind == 't' ? 1 : 0);
    extent.m_uFirst += length;
    extent.m_uCount = std::max(extent.m_uCount, length);
    return;
  }
  // The first row starts the chain. After it, (0,3) then (3,2) stays consecutive, while a
  // following (6,1) breaks it for good.
  if (!first && cell.m_uNum != extent.m_uEnd) extent.m_bConsecutive = false;
  // Widened to 64 bits so that a start plus a count cannot wrap.
  extent.m_uEnd = PRUint64(cell.m_uNum) + cell.m_uCount;
  extent.m_uFirst = std::max<PRUint64>(extent.m_uFirst, cell.m_uNum);
  extent.m_uCount = std::max<PRUint64>(extent.m_uCount, cell.m_uCount);
}

// Every column's extent, in one reading of the rows.
std::vector<Extent> MeasureAll(const ztRowSource& rows, const std::vector<ztColumn>& columns) {
  std::vector<Extent> extents(columns.size());
  for (size_t r = 0; r < rows.GetRowCount(); ++r) {
    for (size_t c = 0; c < columns.size(); ++c) {
      Measure(rows.Get(r, c), columns[c].m_cKind, r == 0, &extents[c]);
    }
  }
  return extents;
}

// Without COUNT a range ends where the next one begins, the last one at the sibling's end.
bool NeedsCount(const ztColumn& column, const Extent& extent) {
  // COUNT is dropped only when every range follows the previous one and the last ends exactly at a
  // known sibling record count: (0,3),(3,2) with 5 linked rows need none; with -1 or 6 they do.
  return !extent.m_bConsecutive || column.m_iLinkedRows < 0 ||
         extent.m_uEnd != static_cast<PRUint64>(column.m_iLinkedRows);
}

int Declare(ZTTableWriter* writer, const ztColumn& column, const Extent& extent, int* piField) {
  if (IsData(column)) {
    ZTDataFieldSpec spec;
    spec.m_pcOffsetType = ztUnsignedType(extent.m_uFirst);
    spec.m_pcCountType = ztUnsignedType(extent.m_uCount);
    spec.m_pcOpenMode = BoundedMode(column.m_pcOpenMode, extent.m_uFirst);
    spec.m_bCompressed = column.m_uBlockSize > 0;
    spec.m_iLevel = column.m_iLevel;
    // The block size goes to the writer before the field is added; it is shared by every
    // compressed column of the table.
    const int rc = spec.m_bCompressed ? writer->SetBlockSize(column.m_uBlockSize) : ZT_OK;
    return rc ? rc : writer->AddDataField(column.m_pcName, spec, piField);
  }
  if (column.m_cKind == 'n') {
    return writer->AddNumField(column.m_pcName, ztUnsignedType(extent.m_uFirst), piField);
  }
  ZTLinkFieldSpec spec;
  // The sibling is named relative to this table's directory; spec borrows table's c_str, so the
  // string must outlive AddLinkField.
  std::string table = std::string("../") + column.m_pcTable;
  spec.m_pcOffsetType = ztUnsignedType(extent.m_uFirst);
  // A null count type declares the link without a COUNT.
  spec.m_pcCountType = NeedsCount(column, extent) ? ztUnsignedType(extent.m_uCount) : nullptr;
  spec.m_pcTable = table.c_str();
  return writer->AddLinkField(column.m_pcName, spec, piField);
}

void Fill(ZTWriterRow* out, const std::vector<ztColumn>& columns, const ztRowSource& rows,
          size_t r) {
  for (size_t c = 0; c < columns.size(); ++c) {
    // The column index serves as the field number, as the columns were declared in this same
    // order.
    const int field = static_cast<int>(c);
    const ztCell& cell = rows.Get(r, c);
    if (columns[c].m_cKind == 't') out->SetText(field, cell.Text().c_str());
    if (columns[c].m_cKind == 'b') {
      out->SetData(field, cell.Text().data(), static_cast<PRUint32>(cell.Text().size()));
    }
    if (columns[c].m_cKind == 'n') out->SetNum(field, cell.m_uNum);
    if (columns[c].m_cKind == 'l') out->SetLink(field, cell.m_uNum, cell.m_uCount);
  }
}

}  // namespace

const char* ztUnsignedType(PRUint64 max) {
  // For example, 255 gives UBYTE, 256 USHORT, 70000 U24 and 16777216 ULONG.
  if (max <= 0xFF) return "UBYTE";
  if (max <= 0xFFFF) return "USHORT";
  if (max <= 0xFFFFFF) return "U24";
  return "ULONG";
}

const std::string& ztCell::Text() const {
  // Numbers and links get this shared empty string, so Text always returns a reference.
  static const std::string s_empty;
  return m_pText ? *m_pText : s_empty;
}

int ztWriteColumnTable(const std::string& path, const std::vector<ztColumn>& columns,
                       const ztRowSource& rows, bool keyed, PRUint32 pageSize, const char* openMode,
                       bool compressed) {
  // Checked before anything is read: a column count mismatch or a half-filled last row refuses the
  // table.
  if (rows.GetColumnCount() != columns.size() || !rows.IsComplete()) {
    return ZTError(ZT_E_INVALID, "[ztWriteColumnTable] %s: the rows do not fit its %u columns",
                   path.c_str(), static_cast<unsigned>(columns.size()));
  }
  ZTTableWriter writer;
  writer.SetRecordCompression(compressed);
  int rc = 0, field = -1;
  const std::vector<Extent> extents = MeasureAll(rows, columns);
  for (size_t c = 0; rc == 0 && c < columns.size(); ++c) {
    rc = Declare(&writer, columns[c], extents[c], &field);
  }
  // A failed read leaves empty cells, so the extents cannot be trusted; the table stops before
  // Begin.
  if (rc == 0) rc = rows.GetError();
  if (rc == 0 && keyed) rc = writer.SetLookupField(0);
  if (rc == 0) rc = writer.SetPageSize(pageSize);
  // The record file's size is known only once every field is declared: 8-byte records for 200000
  // rows exceed the limit and drop PREMAPPED.
  openMode = BoundedMode(openMode, PRUint64(writer.GetRecordSize()) * rows.GetRowCount());
  if (rc == 0 && openMode) rc = writer.SetOpenMode(openMode);
  if (rc == 0) rc = writer.Begin(path.c_str());
  ZTWriterRow out(writer.GetFieldCount());
  for (size_t r = 0; rc == 0 && r < rows.GetRowCount(); ++r) {
    // Cleared for every row so that no value of the previous row is carried into this one.
    out.Clear();
    Fill(&out, columns, rows, r);
    rc = writer.AddRow(out);
  }
  // A read failure during the second reading also keeps Finish from running.
  if (rc == 0) rc = rows.GetError();
  return rc == 0 ? writer.Finish() : rc;
}

int ztWriteTextFile(const std::string& path, const std::string& text, const char* who) {
  // Any existing file is truncated.
  PRFileDesc* fd = PR_Open(path.c_str(), PR_WRONLY | PR_CREATE_FILE | PR_TRUNCATE, 0644);
  if (!fd) return ZTError(ZT_E_FAILED, "[%s] Could not create %s", who, path.c_str());
  const PRInt32 length = static_cast<PRInt32>(text.size());
  // A short write counts as a failure.
  const bool written = PR_Write(fd, text.data(), length) == length;
  // The file is closed even after a failed write.
  const bool closed = PR_Close(fd) == PR_SUCCESS;
  if (written && closed) return ZT_OK;
  return ZTError(ZT_E_FAILED, "[%s] Could not write %s", who, path.c_str());
}
