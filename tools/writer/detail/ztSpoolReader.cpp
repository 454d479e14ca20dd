/*
 * Reads a byte range of a spool back through one cached block. Read serves bytes from m_block and
 * reloads it from the spool whenever the offset leaves it. ReadText builds on Read: a length read
 * by ReadNumber, then that many bytes.
 */
#include "tools/writer/detail/ztSpoolReader.h"

#include <algorithm>
#include <cstring>

#include "core/ZTErrors.h"
#include "tools/writer/detail/ztContentSpool.h"

namespace {

const size_t kBlock = 1 << 18;

}  // namespace

ztSpoolReader::ztSpoolReader(const ztContentSpool* spool, PRUint64 begin, PRUint64 end)
    : m_pSpool(spool), m_uOffset(begin), m_uEnd(end) {}

int ztSpoolReader::Read(void* out, size_t length) {
  char* to = static_cast<char*>(out);
  while (length > 0) {
    // A read that would cross m_uEnd fails here, even after part of it was copied.
    if (m_uOffset >= m_uEnd) {
      return ZTError(ZT_E_FAILED, "[ztSpoolReader] a spooled record runs past its end");
    }
    const PRUint64 blockEnd = m_uBlockStart + m_block.size();
    // m_block starts empty, so the first Read always loads. A load stops at kBlock bytes or at the
    // range's end, whichever comes first, so a record that straddles two blocks is copied in two
    // passes of the loop.
    if (m_uOffset < m_uBlockStart || m_uOffset >= blockEnd) {
      m_block.clear();
      m_uBlockStart = m_uOffset;
      const int rc = m_pSpool->Read(
          m_uOffset, static_cast<size_t>(std::min<PRUint64>(kBlock, m_uEnd - m_uOffset)), &m_block);
      if (rc) return rc;
      continue;
    }
    const size_t at = static_cast<size_t>(m_uOffset - m_uBlockStart);
    const size_t n = std::min(length, m_block.size() - at);
    std::memcpy(to, m_block.data() + at, n);
    to += n;
    length -= n;
    m_uOffset += n;
  }
  return ZT_OK;
}

int ztSpoolReader::ReadText(std::string* pOut) {
  PRUint32 length = 0;
  int rc = ReadNumber(&length);
  if (rc) return rc;
  // The length is checked against the bytes left before resize, so a corrupt length fails instead
  // of allocating.
  if (length > m_uEnd - m_uOffset) {
    return ZTError(ZT_E_FAILED, "[ztSpoolReader] a spooled text runs past its end");
  }
  pOut->resize(length);
  return length ? Read(&(*pOut)[0], length) : ZT_OK;
}
