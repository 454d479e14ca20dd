// ztStorageOutputStream: the writer of a storage stream; Write appends to it.
#ifndef PLATFORM_XPCOM_ZTSTORAGEOUTPUTSTREAM_H_
#define PLATFORM_XPCOM_ZTSTORAGEOUTPUTSTREAM_H_

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIOutputStream.h"
#include "platform/xpcom/ztStorageStream.h"
#include "platform/xpcom/ztSupports.h"

class ztStorageOutputStream final : public ztSupports<nsIOutputStream> {
 public:
  explicit ztStorageOutputStream(ztStorageStream* storage) : m_storage(storage) {}
  NS_DECL_NSIOUTPUTSTREAM

 private:
  ~ztStorageOutputStream() override = default;

  nsCOMPtr<ztStorageStream> m_storage;  // null once closed
};

#endif  // PLATFORM_XPCOM_ZTSTORAGEOUTPUTSTREAM_H_
