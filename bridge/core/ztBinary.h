// ztBinary: an engine byte buffer (ZTBinary), created empty.
#ifndef BRIDGE_CORE_ZTBINARY_H_
#define BRIDGE_CORE_ZTBINARY_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXBinary.h"
#include "core/ZTBinary.h"

class ztBinary final : public ztWrapper<ztIXBinary, ZTBinary, true> {
 public:
  NS_DECL_ZTIXBINARY

 private:
  // Writes length bytes of the buffer with one Write; NS_ERROR_UNEXPECTED when the stream
  // takes fewer.
  nsresult WriteBytes(nsIOutputStream* stream, PRUint32 length);
};

#endif  // BRIDGE_CORE_ZTBINARY_H_
