/*
 * Holds bytes in one string that an output stream appends to and that input streams read from
 * their own positions. Init must run, exactly once, before any stream is handed out.
 * GetOutputStream cuts the bytes back to its start position and marks writing until the output
 * stream's Close clears the mark, so only one writer exists at a time. Each stream handed out
 * holds a reference to this object.
 */
#include "platform/xpcom/ztStorageStream.h"

#include <algorithm>
#include <new>

#include "platform/xpcom/ztStorageInputStream.h"
#include "platform/xpcom/ztStorageOutputStream.h"

nsresult ztStorageStream::Init(PRUint32 segmentSize, PRUint32 maxSize) {
  if (m_bInitialised) return NS_ERROR_ALREADY_INITIALIZED;
  if (!segmentSize) return NS_ERROR_INVALID_ARG;
  m_uSegmentSize = segmentSize;
  m_uMaxSize = maxSize;
  m_bInitialised = true;
  return NS_OK;
}

bool ztStorageStream::Append(const char* data, PRUint32 length) {
  // The size never exceeds the maximum, so the subtraction cannot wrap. For example, with maxSize
  // 100, 90 bytes held and length 20, the check 20 > 10 fails the append before anything is
  // written.
  if (length > m_uMaxSize - m_bytes.size()) return false;
  if (m_bytes.capacity() - m_bytes.size() < length) {
    size_t wanted = m_bytes.size() + length;
    // Growth takes the larger of whole segments and double the capacity. For example, with segment
    // size 64 and 100 bytes in a capacity of 128, appending 50 wants 150, which is 3 segments or
    // 192, so max(192, 256) reserves 256.
    size_t segments = (wanted + m_uSegmentSize - 1) / m_uSegmentSize;
    m_bytes.reserve(std::max(segments * m_uSegmentSize, m_bytes.capacity() * 2));
  }
  m_bytes.append(data, length);
  return true;
}

nsresult ztStorageStream::GetOutputStream(PRInt32 startPosition, nsIOutputStream** stream) {
  if (!stream) return NS_ERROR_NULL_POINTER;
  *stream = nullptr;
  if (!m_bInitialised) return NS_ERROR_NOT_INITIALIZED;
  // A second writer is refused until the first one is closed.
  if (m_bWriting) return NS_ERROR_NOT_AVAILABLE;
  if (startPosition < 0 || static_cast<PRUint32>(startPosition) > m_bytes.size()) {
    return NS_ERROR_INVALID_ARG;
  }
  auto* made = new (std::nothrow) ztStorageOutputStream(this);
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  // The cut happens only after the stream was made, so a failed allocation leaves the bytes
  // untouched. Readers past the new end then see nothing left.
  m_bytes.resize(static_cast<PRUint32>(startPosition));
  m_bWriting = true;
  made->AddRef();
  *stream = made;
  return NS_OK;
}

nsresult ztStorageStream::NewInputStream(PRInt32 startPosition, nsIInputStream** stream) {
  if (!stream) return NS_ERROR_NULL_POINTER;
  *stream = nullptr;
  if (!m_bInitialised) return NS_ERROR_NOT_INITIALIZED;
  if (startPosition < 0 || static_cast<PRUint32>(startPosition) > m_bytes.size()) {
    return NS_ERROR_INVALID_ARG;
  }
  auto* made = new (std::nothrow) ztStorageInputStream(this, static_cast<PRUint32>(startPosition));
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  *stream = made;
  return NS_OK;
}

nsresult ztStorageStream::GetLength(PRUint32* length) {
  if (!length) return NS_ERROR_NULL_POINTER;
  *length = static_cast<PRUint32>(m_bytes.size());
  return NS_OK;
}

nsresult NS_NewStorageStream(PRUint32 segmentSize, PRUint32 maxSize, nsIStorageStream** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  auto* made = new (std::nothrow) ztStorageStream();
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  // If Init fails, for example with segment size 0, releasing the only reference deletes the
  // object before returning.
  nsresult rv = made->Init(segmentSize, maxSize);
  if (NS_FAILED(rv)) {
    made->Release();
    return rv;
  }
  *result = made;
  return NS_OK;
}
