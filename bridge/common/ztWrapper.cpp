/*
 * Hooks for module rows that need no registration work: both take every argument unused and report
 * success, so registration never fails on their account.
 */
#include "bridge/common/ztWrapper.h"

nsresult ztRegisterNothing(nsIComponentManager*, nsIFile*, const char*, const char*,
                           const nsModuleComponentInfo*) {
  return NS_OK;
}

nsresult ztUnregisterNothing(nsIComponentManager*, nsIFile*, const char*,
                             const nsModuleComponentInfo*) {
  return NS_OK;
}
