// Sorting numbers by their texts: the order of the texts' bytes (unsigned), equal texts by
// number, whatever the texts share (their first 8 bytes, NUL bytes, bytes above 0x7F).
#include "tools/writer/detail/ztTextOrder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Reference order: std::string::compare ranks chars as unsigned bytes and counts embedded NUL
// bytes, and a text that is a prefix of another sorts first, so "ab" < "ab\0" < "ab\0c". Ties go
// to the smaller number, which makes the expected result unique.
std::vector<PRUint32> Expected(const std::vector<std::string>& texts,
                               const std::vector<PRUint32>& numbers) {
  std::vector<PRUint32> expected = numbers;
  std::sort(expected.begin(), expected.end(), [&texts](PRUint32 a, PRUint32 b) {
    const int order = texts[a].compare(texts[b]);
    return order != 0 ? order < 0 : a < b;
  });
  return expected;
}

// Takes the numbers by value, so the caller's vector is left as it was. The callback returns
// references into texts, which must outlive the call.
std::vector<PRUint32> Sorted(const std::vector<std::string>& texts, std::vector<PRUint32> numbers) {
  ztSortByText(&numbers, [&texts](PRUint32 n) -> const std::string& { return texts[n]; });
  return numbers;
}

TEST(ztTextOrder, OrdersTextsByTheirBytes) {
  const std::vector<std::string> texts = {"water",
                                          "",
                                          "waterfall",
                                          "waterfal",
                                          "Water",
                                          "\xC3\xA9t\xC3\xA9",
                                          "water",
                                          std::string("ab\0c", 4),
                                          "ab",
                                          std::string("ab\0", 3),
                                          "internationally",
                                          "internationalize",
                                          "international",
                                          "z"};
  std::vector<PRUint32> numbers(texts.size());
  // Each number indexes its own text; "water" appears at 0 and 6, so 0 must precede 6.
  for (PRUint32 i = 0; i < numbers.size(); ++i) numbers[i] = i;
  EXPECT_EQ(Expected(texts, numbers), Sorted(texts, numbers));
  // Numbers given in another order come out the same.
  std::reverse(numbers.begin(), numbers.end());
  // Reversed input must give the same output, so equal texts are ordered by their numbers and not
  // by where they stood in the input.
  EXPECT_EQ(Expected(texts, numbers), Sorted(texts, numbers));
}

TEST(ztTextOrder, OrdersManyTextsThatShareTheirStarts) {
  // With the fixed seed the same 20000 texts are made on every run.
  std::mt19937 random(3);
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    // Half the texts begin with the 8 bytes "prefixed", so many texts share their first 8 bytes.
    std::string text = random() % 2 ? "prefixed" : "";
    // Adds up to 11 bytes, each one of 'a', 'b', NUL or 0xFF; index 2 of the literal is its
    // embedded NUL.
    for (size_t n = random() % 12; n > 0; --n) text += static_cast<char>("ab\0\xFF"[random() % 4]);
    texts.push_back(text);
  }
  std::vector<PRUint32> numbers(texts.size());
  // 7919 shares no factor with 20000, so this permutes 0..19999 and each text is sorted once; for
  // example i=3 gives 23757 % 20000 = 3757.
  for (PRUint32 i = 0; i < numbers.size(); ++i) numbers[i] = (i * 7919) % texts.size();
  EXPECT_EQ(Expected(texts, numbers), Sorted(texts, numbers));
  // An empty list comes back empty.
  EXPECT_TRUE(Sorted(texts, {}).empty());
}

}  // namespace
