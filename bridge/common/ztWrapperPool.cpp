/*
 * The C heap side of ztWrapperPool, used when a list is empty or full, or a size has no list.
 */
#include "bridge/common/ztWrapperPool.h"

#include <cstdlib>

void* ztWrapperPool::AllocateNew(std::size_t size) noexcept {
  // A listed size is rounded up to its step (20 bytes asks for 32), so the block can later serve
  // any size of that list; a zero size asks for 1 byte.
  return std::malloc(ListOf(size) ? Rounded(size) : (size ? size : 1));
}

void ztWrapperPool::FreeOld(void* block) noexcept {
  std::free(block);
}
