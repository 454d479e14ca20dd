// nsID, the 16-byte identifier of interfaces (IID) and classes (CID), laid out like a GUID.
#ifndef PLATFORM_XPCOM_NSID_H_
#define PLATFORM_XPCOM_NSID_H_

#include "platform/xpcom/nscore.h"

// Length of the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" with its braces and NUL.
#define NSID_LENGTH 39

struct NS_COM nsID {
  PRUint32 m0;
  PRUint16 m1;
  PRUint16 m2;
  PRUint8 m3[8];

  bool Equals(const nsID& other) const;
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

typedef nsID nsIID;
typedef nsID nsCID;
#define REFNSIID const nsIID&

#endif  // PLATFORM_XPCOM_NSID_H_
