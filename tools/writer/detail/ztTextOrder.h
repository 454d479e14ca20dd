// ztTextOrder: sorts numbers by the texts they stand for, byte by byte. The first 8 bytes of
// each text, taken as one big-endian number, are sorted by radix, without comparing; only the
// texts that share them are then compared.
#ifndef TOOLS_WRITER_DETAIL_ZTTEXTORDER_H_
#define TOOLS_WRITER_DETAIL_ZTTEXTORDER_H_

#include <prtypes.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/ztRadixSort.h"

// The first 8 bytes of text as a big-endian number (0 past its end): prefixes that differ order
// their texts as the texts' bytes do.
inline PRUint64 ztTextPrefix(std::string_view text) {
  PRUint64 prefix = 0;
  std::memcpy(&prefix, text.data(), text.size() < 8 ? text.size() : 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  prefix = __builtin_bswap64(prefix);
#endif
  return prefix;
}

struct ztPrefixedNumber {
  PRUint64 m_uPrefix;
  PRUint32 m_uNumber;
};

// Sorts *numbers by textOf(number) (a const std::string& or a std::string_view), equal texts by
// number.
template <typename TextOf>
void ztSortByText(std::vector<PRUint32>* numbers, TextOf textOf) {
  std::vector<ztPrefixedNumber> items(numbers->size());
  for (size_t i = 0; i < items.size(); ++i) {
    items[i] = {ztTextPrefix(textOf((*numbers)[i])), (*numbers)[i]};
  }
  std::vector<ztPrefixedNumber> scratch(items.size());
  ztRadixSort(items.data(), scratch.data(), static_cast<PRUint32>(items.size()), 0,
              [](const ztPrefixedNumber& item) { return item.m_uPrefix; });
  // The texts of one prefix, by their bytes past it.
  const auto before = [&textOf](const ztPrefixedNumber& a, const ztPrefixedNumber& b) {
    const int order = textOf(a.m_uNumber).compare(textOf(b.m_uNumber));
    return order != 0 ? order < 0 : a.m_uNumber < b.m_uNumber;
  };
  for (size_t i = 0, end = 0; i < items.size(); i = end) {
    for (end = i + 1; end < items.size() && items[end].m_uPrefix == items[i].m_uPrefix;) ++end;
    if (end - i > 1) std::sort(items.begin() + i, items.begin() + end, before);
  }
  for (size_t i = 0; i < items.size(); ++i) (*numbers)[i] = items[i].m_uNumber;
}

#endif  // TOOLS_WRITER_DETAIL_ZTTEXTORDER_H_
