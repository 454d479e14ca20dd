/*
 * Writes a table's cells to a spool as tagged records and reads them back one row at a time. Each
 * cell is a kind byte followed by its payload: 't' with a 4-byte length and the bytes, 'n' with
 * one number, 'l' with two. ReadRow reads them in the same order. The first failure of any step is
 * kept in m_iError.
 */
#include "tools/writer/detail/ztSpooledRows.h"

#include "core/ZTErrors.h"

void ztSpooledRows::AddText(const std::string& text) {
  const PRUint32 length = static_cast<PRUint32>(text.size());
  int rc = m_spool.Append("t", 1);
  if (!rc) rc = m_spool.Append(&length, sizeof length);
  if (!rc) rc = m_spool.Append(text.data(), text.size());
  Note(rc);
  ++m_uCells;
}

void ztSpooledRows::AddCell(char kind, PRUint32 number, PRUint32 count) {
  const PRUint32 numbers[2] = {number, count};
  int rc = m_spool.Append(&kind, 1);
  // 'l' writes both numbers (8 bytes) and any other kind only number (4 bytes), as ReadRow
  // expects.
  if (!rc) rc = m_spool.Append(numbers, kind == 'l' ? sizeof numbers : sizeof number);
  Note(rc);
  ++m_uCells;
}

int ztSpooledRows::Finish() {
  Note(m_spool.Flush());
  return m_iError;
}

void ztSpooledRows::ReadRow() const {
  m_cells.resize(m_uColumns);
  m_texts.resize(m_uColumns);
  for (size_t c = 0; c < m_uColumns; ++c) {
    char kind = 0;
    ztCell& cell = m_cells[c];
    cell = {nullptr, 0, 0};
    // Once an error is noted, nothing more is read and the remaining cells stay empty.
    int rc = m_iError ? m_iError : m_reader->Read(&kind, 1);
    if (!rc && kind == 't') {
      rc = m_reader->ReadText(&m_texts[c]);
      // The pointer is to this row's text, which the next ReadRow overwrites.
      cell.m_pText = &m_texts[c];
    } else if (!rc) {
      rc = m_reader->ReadNumber(&cell.m_uNum);
      if (!rc && kind == 'l') rc = m_reader->ReadNumber(&cell.m_uCount);
    }
    Note(rc);
  }
  ++m_uNext;
}

const ztCell& ztSpooledRows::Get(size_t row, size_t column) const {
  // row + 1 < m_uNext holds only for rows before the last one read. For example, with m_uNext 3,
  // Get(2) reuses m_cells, while Get(1) restarts from byte 0.
  if (!m_reader || row + 1 < m_uNext) {
    m_reader = std::make_unique<ztSpoolReader>(&m_spool, 0, m_spool.GetSize());
    m_uNext = 0;
  }
  while (m_uNext <= row) ReadRow();
  return m_cells[column];
}
