// ztStorageInputStream: a reader of a storage stream from a position of its own; it sees the
// bytes written after it was made, and nothing below its position when a new writer cuts them.
#ifndef PLATFORM_XPCOM_ZTSTORAGEINPUTSTREAM_H_
#define PLATFORM_XPCOM_ZTSTORAGEINPUTSTREAM_H_

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIInputStream.h"
#include "platform/xpcom/ztStorageStream.h"
#include "platform/xpcom/ztSupports.h"

class ztStorageInputStream final : public ztSupports<nsIInputStream> {
 public:
  ztStorageInputStream(ztStorageStream* storage, PRUint32 position)
      : m_storage(storage), m_uPosition(position) {}
  NS_DECL_NSIINPUTSTREAM

 private:
  ~ztStorageInputStream() override = default;
  // The bytes after the position (none when a new writer cut the storage below it).
  PRUint32 Left() const;

  nsCOMPtr<ztStorageStream> m_storage;  // null once closed
  PRUint32 m_uPosition;
};

#endif  // PLATFORM_XPCOM_ZTSTORAGEINPUTSTREAM_H_
