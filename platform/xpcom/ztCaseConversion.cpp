#include "platform/xpcom/ztCaseConversion.h"

#include "platform/xpcom/ztUTF16.h"

namespace {

// Latin Extended-A pairs capital and small letters as even and odd code units, except in
// 0x139-0x148 and 0x179-0x17E where the capital is odd; 0x130, 0x131, 0x138, 0x149 and 0x17F
// have no partner here, and 0x178 (capital y with diaeresis) pairs with 0xFF.
bool IsPairedLatinA(PRUnichar c) {
  return c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
         c != 0x178;
}

bool CapitalIsOdd(PRUnichar c) {
  return (c >= 0x139 && c <= 0x148) || c >= 0x179;
}

bool IsLatinACapital(PRUnichar c) {
  return ((c & 1) != 0) == CapitalIsOdd(c);
}

typedef PRUnichar (*Mapping)(PRUnichar);

nsresult Convert(const PRUnichar* text, Mapping map, PRUnichar** out) {
  if (!text) return NS_ERROR_NULL_POINTER;
  ztUTF16String converted(text, ztUTF16Length(text));
  for (PRUnichar& c : converted) c = map(c);
  return ztCloneUTF16(converted, out);
}

}  // namespace

PRUnichar ztToLowerCase(PRUnichar c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (IsPairedLatinA(c)) return IsLatinACapital(c) ? c + 1 : c;
  if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

PRUnichar ztToUpperCase(PRUnichar c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (IsPairedLatinA(c)) return IsLatinACapital(c) ? c : c - 1;
  if ((c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) || (c >= 0x430 && c <= 0x44F)) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

nsresult ztCaseConversion::ToLower(const PRUnichar* text, PRUnichar** lower) {
  return Convert(text, &ztToLowerCase, lower);
}

nsresult ztCaseConversion::ToUpper(const PRUnichar* text, PRUnichar** upper) {
  return Convert(text, &ztToUpperCase, upper);
}
