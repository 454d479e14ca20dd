// The module of the platform's own components (observer service, directory service, local
// file, preferences), registered like any library's module when the platform starts.
#ifndef PLATFORM_XPCOM_ZTPLATFORMMODULE_H_
#define PLATFORM_XPCOM_ZTPLATFORMMODULE_H_

#include "platform/xpcom/nsIModule.h"

nsresult ztNewPlatformModule(nsIModule** result);

#endif  // PLATFORM_XPCOM_ZTPLATFORMMODULE_H_
