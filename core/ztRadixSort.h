// ztRadixSort: sorts items ascending by a 64-bit key, by its bytes, least significant first.
#ifndef CORE_ZTRADIXSORT_H_
#define CORE_ZTRADIXSORT_H_

#include <prtypes.h>

#include <algorithm>
#include <cstring>

// Sorts items[0..n) by keyOf(item) (a PRUint64), stably; scratch holds n items. Bytes that are
// the same in every key cost nothing beyond the first counting pass. Short arrays are sorted by
// comparison. When the items are already ascending in the low lowBytes bytes (0 to 8) of their
// keys, those bytes are not sorted on. Items are copied bytewise (trivially copyable).
template <typename Item, typename KeyOf>
void ztRadixSort(Item* items, Item* scratch, PRUint32 n, PRUint32 lowBytes, KeyOf keyOf) {
  const PRUint32 kBytes = 8, kShortArray = 256;
  if (n < kShortArray) {
    std::stable_sort(items, items + n,
                     [&keyOf](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); });
    return;
  }
  const PRUint32 first = std::min(lowBytes, kBytes);
  // counts[b][v]: the items whose key's byte b is v, for every byte in one reading.
  PRUint32 counts[kBytes][256] = {};
  for (PRUint32 i = 0; i < n; ++i) {
    const PRUint64 key = keyOf(items[i]);
    for (PRUint32 b = first; b < kBytes; ++b) ++counts[b][(key >> (8 * b)) & 0xFF];
  }
  Item* from = items;
  Item* to = scratch;
  for (PRUint32 b = first; b < kBytes; ++b) {
    if (counts[b][(keyOf(items[0]) >> (8 * b)) & 0xFF] == n) continue;  // nothing moves
    PRUint32 next[256];
    PRUint32 total = 0;
    for (PRUint32 v = 0; v < 256; ++v) {
      next[v] = total;
      total += counts[b][v];
    }
    for (PRUint32 i = 0; i < n; ++i) to[next[(keyOf(from[i]) >> (8 * b)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != items) std::memcpy(items, from, n * sizeof(Item));
}

#endif  // CORE_ZTRADIXSORT_H_
