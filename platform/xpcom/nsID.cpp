/*
 * Parses and prints the text form of identifiers and orders them field by field. ToString hands
 * out the printed text in a buffer from NS_Alloc, which the receiver frees with NS_Free.
 */
#include "platform/xpcom/nsID.h"

#include <cstdio>
#include <cstring>

#include "platform/xpcom/nsMemory.h"

namespace {

// Reads count hexadecimal digits; false at the first other character.
bool ReadHex(const char*& p, int count, PRUint32* value) {
  // Each digit is shifted in four bits at a time, so "1f" gives (1 << 4) | 15 = 31; eight digits
  // fill exactly 32 bits.
  PRUint32 v = 0;
  for (int i = 0; i < count; ++i, ++p) {
    const char c = *p;
    PRUint32 digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      // A NUL counts as a non-digit, so short text fails here without reading past its end. p
      // stays on the bad character and *value is not written.
      return false;
    }
    v = (v << 4) | digit;
  }
  *value = v;
  return true;
}

bool Expect(const char*& p, char c) {
  if (*p != c) return false;
  ++p;
  return true;
}

}  // namespace

// Fixed-width lower-case hex of m0, m1 and m2, followed by the bytes of m3 in order, compares the
// same way, so this order matches the order of the printed text.
bool operator<(const nsID& a, const nsID& b) {
  if (a.m0 != b.m0) return a.m0 < b.m0;
  if (a.m1 != b.m1) return a.m1 < b.m1;
  if (a.m2 != b.m2) return a.m2 < b.m2;
  return std::memcmp(a.m3, b.m3, sizeof a.m3) < 0;
}

bool nsID::Parse(const char* text) {
  if (!text) return false;
  const char* p = text;
  // Only the opening brace is checked here; when it is present, the closing one is required after
  // the last group.
  const bool braced = *p == '{';
  if (braced) ++p;
  PRUint32 v0, v1, v2, b[8];
  // The chain stops at the first mismatch. The groups are 8-4-4-4-12 digits, and the fourth group
  // is read as the two bytes b[0] and b[1].
  bool ok = ReadHex(p, 8, &v0) && Expect(p, '-') && ReadHex(p, 4, &v1) && Expect(p, '-') &&
            ReadHex(p, 4, &v2) && Expect(p, '-') && ReadHex(p, 2, &b[0]) && ReadHex(p, 2, &b[1]) &&
            Expect(p, '-');
  // The last twelve digits are six bytes with no separators.
  for (int i = 2; ok && i < 8; ++i) ok = ReadHex(p, 2, &b[i]);
  if (ok && braced) ok = Expect(p, '}');
  // The fields are written only after the whole text has been checked, so a failure leaves the
  // identifier unchanged. A closing brace without an opening one fails here as trailing text.
  if (!ok || *p != '\0') return false;
  m0 = v0;
  // Four digits fit in 16 bits, so these casts lose nothing.
  m1 = static_cast<PRUint16>(v1);
  m2 = static_cast<PRUint16>(v2);
  for (int i = 0; i < 8; ++i) m3[i] = static_cast<PRUint8>(b[i]);
  return true;
}

void nsID::ToProvidedString(char (&buffer)[NSID_LENGTH]) const {
  // Two braces, 32 digits and 4 dashes make 38 characters; with the NUL that is 39, so the output
  // always fits NSID_LENGTH.
  std::snprintf(buffer, NSID_LENGTH, "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                static_cast<unsigned>(m0), m1, m2, m3[0], m3[1], m3[2], m3[3], m3[4], m3[5], m3[6],
                m3[7]);
}

char* nsID::ToString() const {
  char* out = static_cast<char*>(NS_Alloc(NSID_LENGTH));
  // The raw block is viewed as the fixed-size array so that ToProvidedString can fill it.
  if (out) ToProvidedString(*reinterpret_cast<char(*)[NSID_LENGTH]>(out));
  return out;
}
