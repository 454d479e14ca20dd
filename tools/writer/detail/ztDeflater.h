// ztDeflater: deflates blocks into zlib streams (RFC 1950), which zlib inflates, with
// libdeflate at any level. The same bytes always make the same stream, whatever was deflated
// before, so that a work compiled twice is the same, byte for byte.
#ifndef TOOLS_WRITER_DETAIL_ZTDEFLATER_H_
#define TOOLS_WRITER_DETAIL_ZTDEFLATER_H_

#include <prtypes.h>

#include <vector>

struct libdeflate_compressor;

class ztDeflater {
 public:
  ztDeflater() = default;
  ~ztDeflater();
  ztDeflater(const ztDeflater&) = delete;
  ztDeflater& operator=(const ztDeflater&) = delete;

  // level: 0 (stored) to 9. False when no compressor could be allocated.
  bool Init(int level);
  // Writes the zlib stream of data[0, length) at the start of *pBuffer, grown as needed (never
  // shrunk: it is meant to be used again); the stream's length, 0 when it could not be made.
  size_t Deflate(const PRUint8* data, size_t length, std::vector<PRUint8>* pBuffer);

 private:
  libdeflate_compressor* m_pCompressor = nullptr;
};

#endif  // TOOLS_WRITER_DETAIL_ZTDEFLATER_H_
