// ztCaseConversion: lower and upper case of UTF-16 text, code unit by code unit, for the
// letters of Basic Latin, Latin-1, Latin Extended-A, Greek and Cyrillic; every other code unit
// is kept.
#ifndef PLATFORM_XPCOM_ZTCASECONVERSION_H_
#define PLATFORM_XPCOM_ZTCASECONVERSION_H_

#include "platform/xpcom/nsICaseConversion.h"
#include "platform/xpcom/ztSupports.h"

class ztCaseConversion final : public ztSupports<nsICaseConversion> {
 public:
  NS_DECL_NSICASECONVERSION

 private:
  ~ztCaseConversion() override = default;
};

// The lower and upper case of one code unit.
NS_COM PRUnichar ztToLowerCase(PRUnichar c);
NS_COM PRUnichar ztToUpperCase(PRUnichar c);

#endif  // PLATFORM_XPCOM_ZTCASECONVERSION_H_
