// The platform's own messages (a library skipped, a preference file unreadable...): one line
// on standard error, beginning with the class and operation in brackets.
#ifndef PLATFORM_XPCOM_ZTPLATFORMLOG_H_
#define PLATFORM_XPCOM_ZTPLATFORMLOG_H_

#include "platform/xpcom/nscore.h"

NS_COM void ztPlatformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif  // PLATFORM_XPCOM_ZTPLATFORMLOG_H_
