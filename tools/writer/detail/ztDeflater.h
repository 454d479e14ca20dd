// ztDeflater: deflates blocks into zlib streams (RFC 1950), which zlib inflates. Level 1, the
// fastest, is ISA-L's igzip: on a work's marked articles it deflates in two thirds of the time
// of libdeflate's level 1, for a tenth more bytes, and on the tables written at level 1 (sorted
// words, positions) as small. Every other level is libdeflate's, which stores the tables of
// numbers written at level 2 a fifth smaller than igzip does.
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
  size_t DeflateFastest(const PRUint8* data, size_t length, std::vector<PRUint8>* pBuffer);

  int m_iLevel = -1;
  libdeflate_compressor* m_pCompressor = nullptr;  // for the levels but 1
  std::vector<PRUint8> m_levelBuffer;              // igzip's hash tables, for level 1
};

#endif  // TOOLS_WRITER_DETAIL_ZTDEFLATER_H_
