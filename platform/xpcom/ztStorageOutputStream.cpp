/*
 * Forwards writes to the storage's Append. Close tells the storage that its writer is gone, so
 * that another output stream may be obtained.
 */
#include "platform/xpcom/ztStorageOutputStream.h"

nsresult ztStorageOutputStream::Close() {
  if (m_storage) m_storage->EndWriting();
  m_storage = nullptr;
  return NS_OK;
}

nsresult ztStorageOutputStream::Flush() {
  return NS_OK;
}

nsresult ztStorageOutputStream::Write(const char* buffer, PRUint32 count, PRUint32* written) {
  // *written stays 0 on every failure.
  if (written) *written = 0;
  if (!m_storage) return NS_BASE_STREAM_CLOSED;
  if (count && !buffer) return NS_ERROR_NULL_POINTER;
  if (!m_storage->Append(buffer, count)) return NS_ERROR_OUT_OF_MEMORY;
  if (written) *written = count;
  return NS_OK;
}
