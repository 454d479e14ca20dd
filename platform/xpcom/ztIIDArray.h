// ztCloneIIDs: the array of interface identifiers that nsIClassInfo::GetInterfaces hands out.
#ifndef PLATFORM_XPCOM_ZTIIDARRAY_H_
#define PLATFORM_XPCOM_ZTIIDARRAY_H_

#include "platform/xpcom/nsMemory.h"

// *array gets a new array (NS_Alloc) of new copies of the n identifiers of iids, *count n;
// nothing is left allocated on failure.
inline nsresult ztCloneIIDs(const nsIID* const* iids, PRUint32 n, PRUint32* count, nsIID*** array) {
  *count = 0;
  *array = static_cast<nsIID**>(NS_Alloc(n * sizeof(nsIID*)));
  if (!*array) return NS_ERROR_OUT_OF_MEMORY;
  for (PRUint32 i = 0; i < n; ++i) {
    (*array)[i] = static_cast<nsIID*>(nsMemory::Clone(iids[i], sizeof(nsIID)));
    if (!(*array)[i]) {
      while (i) NS_Free((*array)[--i]);
      NS_Free(*array);
      *array = nullptr;
      return NS_ERROR_OUT_OF_MEMORY;
    }
  }
  *count = n;
  return NS_OK;
}

#endif  // PLATFORM_XPCOM_ZTIIDARRAY_H_
