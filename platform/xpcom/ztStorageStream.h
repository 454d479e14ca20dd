// ztStorageStream: bytes in memory, written through one output stream at a time and read by
// input streams that each keep their own position. A maximum size (PR_UINT32_MAX: none) makes
// writes beyond it fail; the segment size is only a hint of how the bytes grow.
#ifndef PLATFORM_XPCOM_ZTSTORAGESTREAM_H_
#define PLATFORM_XPCOM_ZTSTORAGESTREAM_H_

#include <string>

#include "platform/xpcom/nsIStorageStream.h"
#include "platform/xpcom/ztSupports.h"

class ztStorageStream final : public ztSupports<nsIStorageStream> {
 public:
  NS_DECL_NSISTORAGESTREAM

  // Appends length bytes (the output stream's Write); false beyond the maximum size.
  bool Append(const char* data, PRUint32 length);
  const std::string& Bytes() const { return m_bytes; }
  // The output stream was closed or replaced.
  void EndWriting() { m_bWriting = false; }

 private:
  ~ztStorageStream() override = default;

  std::string m_bytes;
  PRUint32 m_uSegmentSize = 0;
  PRUint32 m_uMaxSize = PR_UINT32_MAX;
  bool m_bInitialised = false;
  bool m_bWriting = false;
};

// A new storage stream, initialised, with one reference.
NS_COM nsresult NS_NewStorageStream(PRUint32 segmentSize, PRUint32 maxSize,
                                    nsIStorageStream** result);

#endif  // PLATFORM_XPCOM_ZTSTORAGESTREAM_H_
