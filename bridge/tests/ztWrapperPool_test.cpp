// The pool that wrapper components are made from: blocks alive together never share bytes,
// whatever their sizes, a released block serves the next wrapper of its size, and under
// AddressSanitizer a wrapper used after its release is still reported.
#include "bridge/common/ztWrapperPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Block {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

TEST(WrapperPoolTest, BlocksAliveTogetherKeepTheirBytesAndReleasedOnesServeTheirSize) {
  // Within the lists (one step, between steps, the largest) and beyond them.
  const std::size_t sizes[] = {1, 16, 17, 24, 40, 128, 129, 4096};
  for (int round = 0; round < 2; ++round) {  // the second round takes the blocks kept
    std::vector<Block> blocks;
    unsigned char mark = 1;
    for (std::size_t size : sizes) {
      for (int copy = 0; copy < 3; ++copy, ++mark) {
        auto* bytes = static_cast<unsigned char*>(ztWrapperPool::Allocate(size));
        ASSERT_NE(bytes, nullptr) << size;
        std::memset(bytes, mark, size);
        blocks.push_back({bytes, size, mark});
      }
    }
    for (const Block& b : blocks) {
      for (std::size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.bytes[i], b.mark) << b.size;
    }
    for (const Block& b : blocks) ztWrapperPool::Free(b.bytes, b.size);
  }
  void* first = ztWrapperPool::Allocate(24);
  ztWrapperPool::Free(first, 24);
  void* again = ztWrapperPool::Allocate(24);
  EXPECT_EQ(again, first);
  ztWrapperPool::Free(again, 24);
  ztWrapperPool::Free(nullptr, 24);
}

#if defined(ZT_WRAPPER_POOL_ASAN)
TEST(WrapperPoolDeathTest, AUseAfterReleaseIsStillReported) {
  auto* bytes = static_cast<volatile unsigned char*>(ztWrapperPool::Allocate(32));
  ztWrapperPool::Free(const_cast<unsigned char*>(bytes), 32);
  EXPECT_DEATH(bytes[8] = 1, "use-after-poison");
}
#endif

}  // namespace
