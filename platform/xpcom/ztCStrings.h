// Narrow strings crossing interfaces, to and from std::string (bytes, zeros included).
#ifndef PLATFORM_XPCOM_ZTCSTRINGS_H_
#define PLATFORM_XPCOM_ZTCSTRINGS_H_

#include <string>

#include "platform/xpcom/nsStringAPI.h"

inline std::string ztToStdString(const nsACString& text) {
  const char* data = nullptr;
  PRUint32 length = NS_CStringGetData(text, &data);
  return std::string(data ? data : "", data ? length : 0);
}

inline nsresult ztAssign(nsACString& text, const std::string& value) {
  return NS_CStringSetData(text, value.data(), static_cast<PRUint32>(value.size()));
}

#endif  // PLATFORM_XPCOM_ZTCSTRINGS_H_
