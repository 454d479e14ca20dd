#include "services/ztautocomplete/ztAutoCompleteKey.h"

namespace {

PRUint32 LeadByte(PRUnichar c) {
  if (c < 0x80) return c;
  if (c < 0x800) return 0xC0 | (c >> 6);
  return 0xE0 | (c >> 12);
}

// The second byte of a code unit of two or three bytes.
PRUint32 SecondByte(PRUnichar c) {
  return c < 0x800 ? 0x80 | (c & 0x3F) : 0x80 | ((c >> 6) & 0x3F);
}

}  // namespace

PRUint32 ztAutoCompleteKey(const ztUTF16String& text) {
  if (text.size() < 2) return 0;
  const PRUnichar first = text[0];
  const PRUint32 second = first < 0x80 ? LeadByte(text[1]) : SecondByte(first);
  return LeadByte(first) << 16 | second;
}
