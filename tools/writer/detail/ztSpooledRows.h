// ztSpooledRows: the rows of a table kept in a temporary file (removed from its directory at
// once) rather than in memory, read back in order as often as ztWriteColumnTable reads them (once
// to size the fields, once to write them): memory holds one row.
#ifndef TOOLS_WRITER_DETAIL_ZTSPOOLEDROWS_H_
#define TOOLS_WRITER_DETAIL_ZTSPOOLEDROWS_H_

#include <prtypes.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/writer/detail/ztColumnTable.h"
#include "tools/writer/detail/ztContentSpool.h"
#include "tools/writer/detail/ztSpoolReader.h"

class ztSpooledRows : public ztRowSource {
 public:
  explicit ztSpooledRows(size_t columns) : m_uColumns(columns) {}

  // Makes the file in directory. ZT_E_FAILED (logged) when it cannot.
  int Open(const std::string& directory) { return m_spool.Open(directory); }
  // Each row has a cell for every column, added in column order; a failure to write them is
  // GetError's.
  void AddText(const std::string& text);
  void AddNumber(PRUint32 number) { AddCell('n', number, 0); }
  void AddLink(PRUint32 first, PRUint32 count) { AddCell('l', first, count); }
  // Writes what was added into the file: before the rows are read.
  int Finish();

  size_t GetColumnCount() const override { return m_uColumns; }
  size_t GetRowCount() const override { return m_uColumns ? m_uCells / m_uColumns : 0; }
  bool IsComplete() const override { return m_uColumns && m_uCells % m_uColumns == 0; }
  // Rows are read in order: a row before the last one read is read again from the first.
  const ztCell& Get(size_t row, size_t column) const override;
  int GetError() const override { return m_iError; }

 private:
  void AddCell(char kind, PRUint32 number, PRUint32 count);
  void Note(int rc) const {
    if (rc && !m_iError) m_iError = rc;
  }
  void ReadRow() const;

  size_t m_uColumns;
  size_t m_uCells = 0;
  ztContentSpool m_spool;
  mutable std::unique_ptr<ztSpoolReader> m_reader;
  mutable size_t m_uNext = 0;  // the row the reader is at
  mutable std::vector<ztCell> m_cells;
  mutable std::vector<std::string> m_texts;
  mutable int m_iError = 0;
};

#endif  // TOOLS_WRITER_DETAIL_ZTSPOOLEDROWS_H_
