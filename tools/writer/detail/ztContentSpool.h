// ztContentSpool: contents kept on disk rather than in memory while a table is gathered: each
// one appended to a temporary file, removed from its directory as soon as it is made (it is
// gone however the writing ends), and read back by where it was put.
#ifndef TOOLS_WRITER_DETAIL_ZTCONTENTSPOOL_H_
#define TOOLS_WRITER_DETAIL_ZTCONTENTSPOOL_H_

#include <prtypes.h>

#include <string>

class ztContentSpool {
 public:
  ztContentSpool() = default;
  ~ztContentSpool();
  ztContentSpool(const ztContentSpool&) = delete;
  ztContentSpool& operator=(const ztContentSpool&) = delete;

  // Makes the file in directory. ZT_E_FAILED (logged) when it cannot.
  int Open(const std::string& directory);
  bool IsOpen() const { return m_fd >= 0; }
  // Appends length bytes. ZT_E_FAILED (logged) when they cannot be written, ZT_E_STATE when the
  // spool is not open.
  int Append(const void* bytes, size_t length);
  // The bytes appended so far: where the next ones will begin.
  PRUint64 GetSize() const { return m_uWritten + m_pending.size(); }
  // Writes the bytes appended (gathered into large writes) into the file, where Read finds them.
  int Flush();
  // Appends the length bytes at offset, flushed, to *pOut. ZT_E_FAILED (logged) when they cannot
  // be read.
  int Read(PRUint64 offset, size_t length, std::string* pOut) const;

 private:
  std::string m_directory;
  int m_fd = -1;
  std::string m_pending;  // appended, not yet written
  PRUint64 m_uWritten = 0;
};

#endif  // TOOLS_WRITER_DETAIL_ZTCONTENTSPOOL_H_
