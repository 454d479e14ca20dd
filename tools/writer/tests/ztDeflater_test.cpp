// Blocks deflated at every level are zlib streams that zlib inflates back, text that shrinks
// and bytes that do not alike; the buffer is used again from block to block. The same bytes
// make the same stream whatever the deflater did before.
#include "tools/writer/detail/ztDeflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<PRUint8> Inflated(const std::vector<PRUint8>& stream, size_t stored, size_t length) {
  std::vector<PRUint8> out(length + 1);
  uLongf outLength = static_cast<uLongf>(out.size());
  EXPECT_EQ(Z_OK, uncompress(out.data(), &outLength, stream.data(), static_cast<uLong>(stored)));
  out.resize(outLength);
  return out;
}

std::vector<std::vector<PRUint8>> Blocks() {
  std::mt19937 random(7);
  std::vector<PRUint8> noise(200000);
  for (PRUint8& byte : noise) byte = static_cast<PRUint8>(random());
  std::string text;
  while (text.size() < 100000) text += "<?ZT W?>word<?ZT /W?> " + std::to_string(text.size() % 97);
  return {{},
          {'a'},
          std::vector<PRUint8>(text.begin(), text.end()),
          noise,
          std::vector<PRUint8>(noise.begin(), noise.begin() + 65535),
          std::vector<PRUint8>(noise.begin(), noise.begin() + 65536)};
}

TEST(ztDeflater, EveryLevelMakesStreamsZlibInflates) {
  const std::vector<std::vector<PRUint8>> blocks = Blocks();
  for (int level = 0; level <= 9; ++level) {
    ztDeflater deflater;
    ASSERT_TRUE(deflater.Init(level)) << level;
    std::vector<PRUint8> buffer;
    for (size_t b = 0; b < blocks.size(); ++b) {
      const size_t stored = deflater.Deflate(blocks[b].data(), blocks[b].size(), &buffer);
      ASSERT_NE(0u, stored) << level << " " << b;
      EXPECT_EQ(blocks[b], Inflated(buffer, stored, blocks[b].size())) << level << " " << b;
      // Random bytes are stored, hardly larger than they are.
      if (b >= 3) {
        EXPECT_LT(stored, blocks[b].size() + 64) << level << " " << b;
      }
    }
  }
}

TEST(ztDeflater, SameBytesMakeTheSameStreamWhateverCameBefore) {
  const std::vector<std::vector<PRUint8>> blocks = Blocks();
  const std::vector<PRUint8>& text = blocks[2];
  for (int level = 1; level <= 9; level += 4) {
    ztDeflater fresh, used;
    ASSERT_TRUE(fresh.Init(level) && used.Init(level));
    std::vector<PRUint8> first, second;
    for (size_t b = 3; b < blocks.size(); ++b)
      used.Deflate(blocks[b].data(), blocks[b].size(), &second);
    const size_t stored = fresh.Deflate(text.data(), text.size(), &first);
    ASSERT_EQ(stored, used.Deflate(text.data(), text.size(), &second)) << level;
    first.resize(stored);
    second.resize(stored);
    EXPECT_EQ(first, second) << level;
  }
}

}  // namespace
