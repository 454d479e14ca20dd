// Reaching the running platform's services and filling narrow string out-parameters.
#ifndef PLATFORM_STARTUP_ZTSERVICELOOKUP_H_
#define PLATFORM_STARTUP_ZTSERVICELOOKUP_H_

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"

// The service of contract as interface I; null when the platform has none.
template <class I>
nsCOMPtr<I> ztServiceOf(const char* contract) {
  nsCOMPtr<I> service;
  ztGetService(contract, NS_GET_IID(I), getter_VoidRefs(service));
  return service;
}

// The path of a directory the directory service knows by key; empty when it knows none.
inline std::string ztDirectoryPath(const char* key) {
  nsCOMPtr<nsIProperties> directories = ztServiceOf<nsIProperties>(ZT_DIRECTORY_SERVICE_CONTRACTID);
  nsCOMPtr<nsIFile> dir;
  nsCString path;
  if (!directories || NS_FAILED(directories->Get(key, NS_GET_IID(nsIFile), getter_VoidRefs(dir))) ||
      NS_FAILED(dir->GetNativePath(path))) {
    return std::string();
  }
  return path.get();
}

inline nsresult ztSetCString(nsACString& out, const std::string& text) {
  return NS_CStringSetData(out, text.data(), static_cast<PRUint32>(text.size()));
}

#endif  // PLATFORM_STARTUP_ZTSERVICELOOKUP_H_
