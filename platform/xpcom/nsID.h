// nsID, the 16-byte identifier of interfaces (IID) and classes (CID), laid out like a GUID.
#ifndef PLATFORM_XPCOM_NSID_H_
#define PLATFORM_XPCOM_NSID_H_

#include <cstring>
#include <functional>

#include "platform/xpcom/nscore.h"

// Length of the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" with its braces and NUL.
#define NSID_LENGTH 39

struct NS_COM nsID {
  PRUint32 m0;
  PRUint16 m1;
  PRUint16 m2;
  PRUint8 m3[8];

  bool Equals(const nsID& other) const { return std::memcmp(this, &other, sizeof(nsID)) == 0; }
  // Reads the text form, with or without braces, hexadecimal digits of either case; false
  // (and the identifier unchanged) for anything else, including trailing characters.
  bool Parse(const char* text);
  // Writes "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (lower case) into buffer.
  void ToProvidedString(char (&buffer)[NSID_LENGTH]) const;
  // The same text in a new buffer from NS_Alloc, or null when memory runs out.
  char* ToString() const;
};

inline bool operator==(const nsID& a, const nsID& b) {
  return a.Equals(b);
}
inline bool operator!=(const nsID& a, const nsID& b) {
  return !a.Equals(b);
}
// An order on identifiers, for maps keyed by them.
NS_COM bool operator<(const nsID& a, const nsID& b);

// Identifiers as keys of hashed maps: their 16 bytes folded into one word.
namespace std {
template <>
struct hash<nsID> {
  size_t operator()(const nsID& id) const noexcept {
    PRUint64 half[2];
    std::memcpy(half, &id, sizeof half);
    return static_cast<size_t>((half[0] ^ half[1]) * 0x9E3779B97F4A7C15ull);
  }
};
}  // namespace std

typedef nsID nsIID;
typedef nsID nsCID;
#define REFNSIID const nsIID&

#endif  // PLATFORM_XPCOM_NSID_H_
