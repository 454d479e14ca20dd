// The platform's allocator. Strings and arrays handed out through out-parameters come from it
// and are freed by the receiver with NS_Free; it is the C heap that NSPR's allocator also uses,
// so engine strings and platform strings are freed alike.
#ifndef PLATFORM_XPCOM_NSMEMORY_H_
#define PLATFORM_XPCOM_NSMEMORY_H_

#include <cstddef>

#include "platform/xpcom/nscore.h"

NS_COM void* NS_Alloc(PRSize size);
NS_COM void NS_Free(void* ptr);

class NS_COM nsMemory {
 public:
  // A new copy of size bytes of ptr, or null when memory runs out.
  static void* Clone(const void* ptr, PRSize size);
};

#endif  // PLATFORM_XPCOM_NSMEMORY_H_
