/*
 * Builds the result one byte at a time: a byte that may stay is copied, and any other becomes '%'
 * and two digits, high nibble first, so a space (0x20) gives "%20".
 */
#include "platform/xpcom/ztPercentEncode.h"

#include <cstring>

std::string ztPercentEncode(const std::string& text, const char* keep) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    // The test on c keeps a NUL byte away from strchr, which would match the terminator of keep;
    // NUL is written "%00".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || (c && std::strchr(keep, c));
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
