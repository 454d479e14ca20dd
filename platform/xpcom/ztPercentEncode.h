// Percent-encoding for URLs: bytes other than ASCII letters, digits, "-", "_", ".", "~" and
// the characters of keep are written "%XX" (upper-case hexadecimal).
#ifndef PLATFORM_XPCOM_ZTPERCENTENCODE_H_
#define PLATFORM_XPCOM_ZTPERCENTENCODE_H_

#include <string>

#include "platform/xpcom/nscore.h"

NS_COM std::string ztPercentEncode(const std::string& text, const char* keep = "");

#endif  // PLATFORM_XPCOM_ZTPERCENTENCODE_H_
