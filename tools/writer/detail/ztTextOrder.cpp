/*
 * Sorts prefixed numbers by their 64-bit prefix with a radix sort that takes the lowest byte
 * first. One counting pass fills the counts for all eight bytes. Each pass is stable, so the order
 * set by lower bytes survives among items whose higher byte is equal.
 */
#include "tools/writer/detail/ztTextOrder.h"

namespace {

const int kBytes = 8;

unsigned ByteOf(PRUint64 prefix, int byte) {
  return (prefix >> (8 * byte)) & 0xFF;
}

}  // namespace

void ztSortByPrefix(std::vector<ztPrefixedNumber>* items) {
  if (items->empty()) return;
  // Every byte's counts in one reading.
  std::vector<size_t> counts(kBytes * 256);
  for (const ztPrefixedNumber& item : *items) {
    for (int byte = 0; byte < kBytes; ++byte) ++counts[byte * 256 + ByteOf(item.m_uPrefix, byte)];
  }
  std::vector<ztPrefixedNumber> sorted(items->size());
  for (int byte = 0; byte < kBytes; ++byte) {
    size_t* const count = &counts[byte * 256];
    // When every item has the same value in this byte, the count of the first item's value equals
    // the size, and the pass is skipped.
    if (count[ByteOf(items->front().m_uPrefix, byte)] == items->size()) continue;
    size_t offset = 0;
    for (int value = 0; value < 256; ++value) {
      const size_t n = count[value];
      // Counts become starting offsets: for example, counts 2, 0, 3 become 0, 2, 2.
      count[value] = offset;  // where the items of the value go next
      offset += n;
    }
    for (const ztPrefixedNumber& item : *items) {
      sorted[count[ByteOf(item.m_uPrefix, byte)]++] = item;
    }
    items->swap(sorted);
  }
}
