// A shared library without NSGetModule, which the platform skips.
#include "platform/xpcom/nscore.h"

NS_EXPORT int ztTestPlainFunction() {
  return 1;
}
