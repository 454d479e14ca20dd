// ztWrapperPool: the memory of wrapper components. A wrapper released goes on a free list of its
// size, from which the next wrapper of that size is made: the components that every record
// read makes and drops (the record, its field's value) then skip the C heap. Components live on
// the user-interface thread only, so the lists take no lock. Each list keeps a bounded number
// of blocks; sizes beyond the largest list go to the C heap directly. Under AddressSanitizer a
// kept block stays poisoned, so that a wrapper used after its release is still reported.
#ifndef BRIDGE_COMMON_ZTWRAPPERPOOL_H_
#define BRIDGE_COMMON_ZTWRAPPERPOOL_H_

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZT_WRAPPER_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZT_WRAPPER_POOL_ASAN 1
#endif
#endif
#ifdef ZT_WRAPPER_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

class ztWrapperPool {
 public:
  // A block of size bytes, or null when memory runs out.
  static void* Allocate(std::size_t size) noexcept {
    FreeList* list = ListOf(size);
    if (!list || list->m_uCount == 0) return AllocateNew(size);
    void* block = list->m_pBlocks[--list->m_uCount];
    Unpoison(block, size);
    return block;
  }

  // Gives back a block that Allocate made with the same size.
  static void Free(void* block, std::size_t size) noexcept {
    FreeList* list = ListOf(size);
    if (!block || !list || list->m_uCount == kKept) {
      FreeOld(block);
      return;
    }
    list->m_pBlocks[list->m_uCount++] = block;
    Poison(block, size);
  }

 private:
  // Lists by size in steps of kStep bytes, up to kLists * kStep bytes.
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kLists = 8;
  // The blocks a list keeps at most; more go back to the C heap.
  static constexpr std::size_t kKept = 64;

  // The blocks kept, last kept first out. They are listed here rather than linked through
  // themselves, so that the whole of a kept block stays poisoned (and the leak checker, which
  // reads no poisoned memory, still sees every block reachable). Zero-initialized, as static
  // storage is.
  struct FreeList {
    void* m_pBlocks[kKept];
    std::size_t m_uCount;
  };

  // The list of blocks of size bytes (rounded up to a step), or null beyond the largest.
  static FreeList* ListOf(std::size_t size) noexcept {
    const std::size_t index = (size + kStep - 1) / kStep - 1;
    return size && index < kLists ? &s_lists[index] : nullptr;
  }
  static std::size_t Rounded(std::size_t size) noexcept {
    return (size + kStep - 1) / kStep * kStep;
  }

  // A new block from the C heap, of a list's whole step when it has a list.
  static void* AllocateNew(std::size_t size) noexcept;
  static void FreeOld(void* block) noexcept;

#ifdef ZT_WRAPPER_POOL_ASAN
  static void Poison(void* block, std::size_t size) noexcept {
    ASAN_POISON_MEMORY_REGION(block, Rounded(size));
  }
  static void Unpoison(void* block, std::size_t size) noexcept {
    ASAN_UNPOISON_MEMORY_REGION(block, Rounded(size));
  }
#else
  static void Poison(void*, std::size_t) noexcept {}
  static void Unpoison(void*, std::size_t) noexcept {}
#endif

  static inline FreeList s_lists[kLists];
};

#endif  // BRIDGE_COMMON_ZTWRAPPERPOOL_H_
