/*
 * Wraps one libdeflate compressor. Init replaces it with one at a new level, and Deflate
 * compresses into a buffer the caller reuses, grown to the compressor's bound.
 */
#include "tools/writer/detail/ztDeflater.h"

#include <libdeflate.h>

ztDeflater::~ztDeflater() {
  libdeflate_free_compressor(m_pCompressor);
}

bool ztDeflater::Init(int level) {
  // Freeing the old compressor first lets Init be called again without keeping the previous one.
  libdeflate_free_compressor(m_pCompressor);
  m_pCompressor = libdeflate_alloc_compressor(level);
  return m_pCompressor != nullptr;
}

size_t ztDeflater::Deflate(const PRUint8* data, size_t length, std::vector<PRUint8>* pBuffer) {
  if (!m_pCompressor) return 0;
  const size_t bound = libdeflate_zlib_compress_bound(m_pCompressor, length);
  if (pBuffer->size() < bound) pBuffer->resize(bound);
  // Within the bound the stream always fits.
  return libdeflate_zlib_compress(m_pCompressor, data, length, pBuffer->data(), pBuffer->size());
}
