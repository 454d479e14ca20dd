#include "tools/writer/detail/ztDeflater.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <cstdint>

namespace {

const int kFastest = 1;
// igzip's stored blocks: 5 bytes of header per 65535 bytes at most, besides the zlib header
// (2 bytes) and trailer (4), and some room to spare; a block that does not shrink is stored.
size_t FastestBound(size_t length) {
  return length + 5 * (length / 65535 + 1) + 6 + 64;
}

void Reserve(std::vector<PRUint8>* pBuffer, size_t bytes) {
  if (pBuffer->size() < bytes) pBuffer->resize(bytes);
}

}  // namespace

ztDeflater::~ztDeflater() {
  libdeflate_free_compressor(m_pCompressor);
}

bool ztDeflater::Init(int level) {
  libdeflate_free_compressor(m_pCompressor);
  m_pCompressor = nullptr;
  m_iLevel = level;
  if (level == kFastest) return true;
  m_pCompressor = libdeflate_alloc_compressor(level);
  return m_pCompressor != nullptr;
}

size_t ztDeflater::Deflate(const PRUint8* data, size_t length, std::vector<PRUint8>* pBuffer) {
  if (m_iLevel == kFastest) return DeflateFastest(data, length, pBuffer);
  if (!m_pCompressor) return 0;
  Reserve(pBuffer, libdeflate_zlib_compress_bound(m_pCompressor, length));
  // Within the bound the stream always fits.
  return libdeflate_zlib_compress(m_pCompressor, data, length, pBuffer->data(), pBuffer->size());
}

size_t ztDeflater::DeflateFastest(const PRUint8* data, size_t length,
                                  std::vector<PRUint8>* pBuffer) {
  const size_t bound = FastestBound(length);
  if (bound > UINT32_MAX) return 0;  // igzip counts in 32 bits
  Reserve(pBuffer, bound);
  isal_zstream stream;
  isal_deflate_stateless_init(&stream);
  stream.next_in = const_cast<PRUint8*>(data);
  stream.avail_in = static_cast<uint32_t>(length);
  stream.next_out = pBuffer->data();
  stream.avail_out = static_cast<uint32_t>(bound);
  stream.level = kFastest;
  m_levelBuffer.resize(ISAL_DEF_LVL1_DEFAULT);
  stream.level_buf = m_levelBuffer.data();
  stream.level_buf_size = static_cast<uint32_t>(m_levelBuffer.size());
  stream.gzip_flag = IGZIP_ZLIB;
  stream.end_of_stream = 1;
  return isal_deflate_stateless(&stream) == COMP_OK ? stream.total_out : 0;
}
