/*
 * Tests nsID's text parsing, printing and comparison around one fixed sample ID. The bare
 * lower-case form and the braced upper-case form both parse to the sample, printing gives the
 * braced lower-case form, and a failed parse leaves the ID unchanged.
 */
#include "platform/xpcom/nsID.h"

#include <gtest/gtest.h>

#include "platform/xpcom/nsMemory.h"

namespace {

const nsID kSample = {0x0c387d53, 0x6fd1, 0x4456, {0x9c, 0x7c, 0xc2, 0x47, 0xa1, 0x79, 0x70, 0x83}};

TEST(nsIDTest, ParsesBothFormsAndPrintsTheBracedOne) {
  for (const char* text :
       {"0c387d53-6fd1-4456-9c7c-c247a1797083", "{0C387D53-6FD1-4456-9C7C-C247A1797083}"}) {
    nsID id = {};
    ASSERT_TRUE(id.Parse(text)) << text;
    EXPECT_TRUE(id.Equals(kSample)) << text;
  }
  // NSID_LENGTH must hold the braced form and its NUL; ToString returns a heap copy, which is
  // freed with NS_Free.
  char buffer[NSID_LENGTH];
  kSample.ToProvidedString(buffer);
  EXPECT_STREQ(buffer, "{0c387d53-6fd1-4456-9c7c-c247a1797083}");
  char* copy = kSample.ToString();
  EXPECT_STREQ(copy, buffer);
  NS_Free(copy);
}

TEST(nsIDTest, RefusesMalformedTextAndKeepsTheValue) {
  const char* bad[] = {nullptr,
                       "",
                       "0c387d53-6fd1-4456-9c7c-c247a179708",    // short
                       "0c387d53-6fd1-4456-9c7c-c247a17970833",  // trailing digit
                       "{0c387d53-6fd1-4456-9c7c-c247a1797083",  // brace not closed
                       "0c387d53-6fd1-4456-9c7c-c247a1797083}",  // brace not opened
                       "0c387d53_6fd1-4456-9c7c-c247a1797083",   // wrong separator
                       "0c387d5g-6fd1-4456-9c7c-c247a1797083",   // not hexadecimal
                       "0c387d53-6fd1-4456-9c7cc247a1797083-"};
  for (const char* text : bad) {
    // Each ID starts as kSample, so the Equals check shows that a refused text wrote nothing into
    // it.
    nsID id = kSample;
    EXPECT_FALSE(id.Parse(text)) << (text ? text : "(null)");
    EXPECT_TRUE(id.Equals(kSample));
  }
}

TEST(nsIDTest, OrdersAndComparesAllSixteenBytes) {
  nsID other = kSample;
  // Flipping the lowest bit of the last byte shows that comparison reaches all sixteen bytes; the
  // order only needs to be strict, in either direction.
  other.m3[7] ^= 1;
  EXPECT_NE(other, kSample);
  EXPECT_TRUE(kSample < other || other < kSample);
  EXPECT_FALSE(kSample < kSample);
}

}  // namespace
