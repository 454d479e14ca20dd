#include "platform/xpcom/ztPlatformModule.h"

#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztDirectoryService.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztObserverService.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPrefService.h"

namespace {

// Class IDs of the platform's components.
constexpr nsCID kObserverServiceCID = {
    0x6a0b1c59, 0x1e5d, 0x4c8b, {0x9d, 0x31, 0x0f, 0x52, 0x6b, 0x7e, 0x21, 0x90}};
constexpr nsCID kDirectoryServiceCID = {
    0x3b5e8d27, 0x7f0c, 0x4a61, {0xb4, 0x0e, 0x88, 0x2d, 0x15, 0xc6, 0x93, 0x4a}};
constexpr nsCID kLocalFileCID = {
    0x91c4f0a2, 0x5d36, 0x4e7b, {0x8a, 0x17, 0x6c, 0x03, 0xe9, 0x5b, 0x42, 0xd8}};
constexpr nsCID kPrefServiceCID = {
    0xe0d27b45, 0x3c98, 0x41f6, {0xa5, 0x6b, 0x2e, 0x81, 0x0d, 0x74, 0xc3, 0x1f}};

const nsModuleComponentInfo kComponents[] = {
    {"Observer Service", kObserverServiceCID, ZT_OBSERVER_SERVICE_CONTRACTID,
     &ztGenericConstructor<ztObserverService>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
    {"Directory Service", kDirectoryServiceCID, ZT_DIRECTORY_SERVICE_CONTRACTID,
     &ztGenericConstructor<ztDirectoryService>, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"Local File", kLocalFileCID, ZT_LOCAL_FILE_CONTRACTID, &ztGenericConstructor<ztLocalFile>,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"Preferences Service", kPrefServiceCID, ZT_PREF_SERVICE_CONTRACTID,
     &ztGenericConstructor<ztPrefService>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

const nsModuleInfo kModuleInfo = {NS_MODULEINFO_VERSION,
                                  "ztPlatformModule",
                                  kComponents,
                                  sizeof kComponents / sizeof kComponents[0],
                                  nullptr,
                                  nullptr};

}  // namespace

nsresult ztNewPlatformModule(nsIModule** result) {
  return NS_NewGenericModule2(&kModuleInfo, result);
}
