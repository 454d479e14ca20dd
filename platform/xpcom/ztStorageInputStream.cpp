/*
 * Reads a storage stream's bytes from a position of its own, and checks the stream's current
 * length on every call. Bytes appended later therefore become readable, and a cut below the
 * position reads as nothing left. Close drops the storage, after which calls answer closed.
 */
#include "platform/xpcom/ztStorageInputStream.h"

#include <algorithm>

#include "platform/xpcom/ztCStrings.h"

PRUint32 ztStorageInputStream::Left() const {
  const PRUint32 size = static_cast<PRUint32>(m_storage->Bytes().size());
  return size > m_uPosition ? size - m_uPosition : 0;
}

nsresult ztStorageInputStream::Close() {
  m_storage = nullptr;
  return NS_OK;
}

nsresult ztStorageInputStream::Available(PRUint32* count) {
  if (!count) return NS_ERROR_NULL_POINTER;
  if (!m_storage) return NS_BASE_STREAM_CLOSED;
  *count = Left();
  return NS_OK;
}

nsresult ztStorageInputStream::Read(PRUint32 count, nsACString& data) {
  if (!m_storage) return NS_BASE_STREAM_CLOSED;
  const std::string& bytes = m_storage->Bytes();
  PRUint32 taken = std::min<PRUint32>(count, Left());
  // When nothing is taken the offset stays 0, so a position beyond a cut never forms a pointer
  // past the bytes.
  nsresult rv = NS_CStringSetData(data, bytes.data() + (taken ? m_uPosition : 0), taken);
  if (NS_SUCCEEDED(rv)) m_uPosition += taken;
  return rv;
}
