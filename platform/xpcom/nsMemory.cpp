/*
 * Wraps NSPR's allocator. A zero-byte request is raised to one byte, so success gives a pointer
 * the caller can free.
 */
#include "platform/xpcom/nsMemory.h"

#include <prmem.h>

#include <cstring>

void* NS_Alloc(PRSize size) {
  return PR_Malloc(size ? size : 1);
}

void NS_Free(void* ptr) {
  PR_Free(ptr);
}

void* nsMemory::Clone(const void* ptr, PRSize size) {
  void* copy = NS_Alloc(size);
  if (copy && size) std::memcpy(copy, ptr, size);
  return copy;
}
