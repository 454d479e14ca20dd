/*
 * Tests the string API's containers and its UTF-16/UTF-8 and ASCII conversions. ToUTF8 and ToUTF16
 * wrap each conversion together with its status check, so the tests compare plain std::string and
 * ztUTF16String values. The cases show that conversions work on the given length rather than
 * stopping at a NUL, and that they replace what they cannot read or carry instead of failing.
 */
#include "platform/xpcom/nsStringAPI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

ztUTF16String Wide(std::initializer_list<PRUnichar> units) {
  return ztUTF16String(units);
}

// A failed conversion is reported through EXPECT_EQ, not by returning early, so the helper still
// returns whatever out holds.
std::string ToUTF8(const ztUTF16String& text) {
  nsString source(text.data(), static_cast<PRUint32>(text.size()));
  nsCString out;
  EXPECT_EQ(NS_UTF16ToCString(source, NS_CSTRING_ENCODING_UTF8, out), NS_OK);
  return std::string(out.get(), out.Length());
}

ztUTF16String ToUTF16(const std::string& text) {
  nsCString source(text.data(), static_cast<PRUint32>(text.size()));
  nsString out;
  EXPECT_EQ(NS_CStringToUTF16(source, NS_CSTRING_ENCODING_UTF8, out), NS_OK);
  return ztUTF16String(out.get(), out.Length());
}

TEST(nsStringAPITest, ContainersCopyOrDependAndCloneWithANul) {
  const PRUnichar text[] = {'a', 'b', 'c', 0};
  nsStringContainer copy;
  // Without flags, Init2 copies the first two units and adds a terminator, so data is not text and
  // reports terminated; with the DEPEND flag the container keeps the caller's buffer, where 'c'
  // follows the two units, so it reports unterminated.
  ASSERT_EQ(NS_StringContainerInit2(copy, text, 2), NS_OK);
  const PRUnichar* data;
  PRBool terminated;
  EXPECT_EQ(NS_StringGetData(copy, &data, &terminated), 2u);
  EXPECT_NE(data, text);
  EXPECT_TRUE(terminated);
  // The clone is NUL-terminated, so reading it up to the NUL gives exactly the two units.
  PRUnichar* clone = NS_StringCloneData(copy);
  EXPECT_EQ(ztUTF16String(clone), Wide({'a', 'b'}));
  NS_Free(clone);
  NS_StringContainerFinish(copy);

  nsStringContainer depend;
  ASSERT_EQ(NS_StringContainerInit2(depend, text, 2, NS_STRING_CONTAINER_INIT_DEPEND), NS_OK);
  EXPECT_EQ(NS_StringGetData(depend, &data, &terminated), 2u);
  EXPECT_EQ(data, text);
  EXPECT_FALSE(terminated);
  NS_StringContainerFinish(depend);

  nsCStringContainer empty;
  // A new narrow container holds an empty, terminated string; SetData without a length takes the
  // text up to its NUL.
  ASSERT_EQ(NS_CStringContainerInit(empty), NS_OK);
  const char* narrow;
  EXPECT_EQ(NS_CStringGetData(empty, &narrow), 0u);
  EXPECT_STREQ(narrow, "");
  ASSERT_EQ(NS_CStringSetData(empty, "xyz"), NS_OK);
  EXPECT_EQ(NS_CStringGetData(empty, &narrow), 3u);
  EXPECT_STREQ(narrow, "xyz");
  NS_CStringContainerFinish(empty);
}

TEST(nsStringAPITest, UTF16ToUTF8ReplacesLoneSurrogates) {
  struct Case {
    ztUTF16String in;
    std::string out;
  } cases[] = {
      {Wide({'e', 0xE9}), "e\xC3\xA9"},
      {Wide({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},  // a pair
      {Wide({0xD83D}), "\xEF\xBF\xBD"},              // high surrogate at the end
      {Wide({0xDE00, 'x'}),
       "\xEF\xBF\xBD"
       "x"},  // low surrogate alone
      {Wide({0xD83D, 'x'}),
       "\xEF\xBF\xBD"
       "x"},                                          // high surrogate before a letter
      {Wide({'a', 0, 'b'}), std::string("a\0b", 3)},  // the length counts, not the NUL
  };
  // Each lone surrogate, at the end or before another unit, becomes one replacement character, and
  // the unit after it is kept.
  for (const Case& c : cases) EXPECT_EQ(ToUTF8(c.in), c.out);
}

TEST(nsStringAPITest, UTF8ToUTF16ReplacesMalformedSequencesWithoutReadingPast) {
  struct Case {
    std::string in;
    ztUTF16String out;
  } cases[] = {
      {"\xC3\xA9t\xC3\xA9", Wide({0xE9, 't', 0xE9})},
      {"\xF0\x9F\x98\x80", Wide({0xD83D, 0xDE00})},
      {"\xC3", Wide({0xFFFD})},                                      // cut short
      {"\xE2\x82", Wide({0xFFFD, 0xFFFD})},                          // cut short after two bytes
      {"\xC0\xAF", Wide({0xFFFD, 0xFFFD})},                          // overlong
      {"\xED\xA0\x80", Wide({0xFFFD, 0xFFFD, 0xFFFD})},              // an encoded surrogate
      {"\xF4\x90\x80\x80", Wide({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},  // beyond U+10FFFF
      {"\xFFok", Wide({0xFFFD, 'o', 'k'})},
  };
  // A lead byte cut off at the end gives one replacement, but the three-byte lead cut after two
  // bytes gives two; overlong, encoded-surrogate and out-of-range forms give one replacement per
  // byte, and a stray byte gives one before the text goes on.
  for (const Case& c : cases) EXPECT_EQ(ToUTF16(c.in), c.out) << c.in;
}

TEST(nsStringAPITest, AsciiRunsShortAndLongKeepTheirPlaceAroundOtherCharacters) {
  // The expected counts take each ASCII byte as one unit, the two-byte character as one and the
  // four-byte one as a pair of two, so 40 + 1 + 16 + 2 + 17 units; runs of 16, 17 and 40 sit on
  // both sides of non-ASCII characters.
  const std::string run16(16, 'k'), run17(17, 'l'), run40(40, 'm');
  const struct {
    std::string text;
    size_t units;
  } cases[] = {
      {"", 0},
      {"a", 1},
      {run16, 16},
      {run17, 17},
      {run40 + "\xC3\xA9" + run16 + "\xF0\x9F\x98\x80" + run17, 40 + 1 + 16 + 2 + 17},
      {"\xC3\xA9" + run40 + "x\xC3\xA9", 1 + 40 + 1 + 1},
  };
  for (const auto& c : cases) {
    const ztUTF16String wide = ToUTF16(c.text);
    EXPECT_EQ(wide.size(), c.units) << c.text;
    // The round trip back to UTF-8 must give the input byte for byte.
    EXPECT_EQ(ToUTF8(wide), c.text);
  }
}

// ASCII conversion does not fail on characters it cannot carry: the wide 0xE9 becomes '?', and the
// narrow byte 0xE9 becomes U+FFFD.
TEST(nsStringAPITest, AsciiEncodingReplacesWhatItCannotCarry) {
  nsString wide(Wide({'a', 0xE9, 0}).data());
  nsCString narrow;
  ASSERT_EQ(NS_UTF16ToCString(wide, NS_CSTRING_ENCODING_ASCII, narrow), NS_OK);
  EXPECT_STREQ(narrow.get(), "a?");
  nsCString bytes("a\xE9");
  nsString back;
  ASSERT_EQ(NS_CStringToUTF16(bytes, NS_CSTRING_ENCODING_ASCII, back), NS_OK);
  EXPECT_EQ(ztUTF16String(back.get()), Wide({'a', 0xFFFD}));
}

}  // namespace
