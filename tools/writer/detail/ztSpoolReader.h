// ztSpoolReader: reads a range of a ztContentSpool in order, a block at a time, so that what was
// spooled is read back without being held whole.
#ifndef TOOLS_WRITER_DETAIL_ZTSPOOLREADER_H_
#define TOOLS_WRITER_DETAIL_ZTSPOOLREADER_H_

#include <prtypes.h>

#include <string>

class ztContentSpool;

class ztSpoolReader {
 public:
  // The bytes [begin, end) of spool (flushed), which is not owned.
  ztSpoolReader(const ztContentSpool* spool, PRUint64 begin, PRUint64 end);

  bool AtEnd() const { return m_uOffset >= m_uEnd; }
  // The next length bytes into out. ZT_E_FAILED (logged) past the end or when they cannot be
  // read.
  int Read(void* out, size_t length);
  // The next 4 bytes, as written from a PRUint32 on this machine.
  int ReadNumber(PRUint32* pOut) { return Read(pOut, sizeof *pOut); }
  // A length (ReadNumber) and that many bytes.
  int ReadText(std::string* pOut);

 private:
  const ztContentSpool* m_pSpool;
  PRUint64 m_uOffset;  // of the next byte to read
  PRUint64 m_uEnd;
  std::string m_block;
  PRUint64 m_uBlockStart = 0;  // where m_block was read from
};

#endif  // TOOLS_WRITER_DETAIL_ZTSPOOLREADER_H_
