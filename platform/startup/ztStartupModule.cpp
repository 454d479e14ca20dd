// The start-up services' component library.
#include "platform/startup/ztAppStartup.h"
#include "platform/startup/ztChromeRegistry.h"
#include "platform/startup/ztCommandLineService.h"
#include "platform/startup/ztProfileManager.h"
#include "platform/startup/ztRemoteService.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/startup/ztWindowWatcher.h"
#include "platform/xpcom/nsModuleInfo.h"

namespace {

// Class IDs of the six components; each row of kComponents pairs one of them with its contract ID.
constexpr nsCID kAppStartupCID = {
    0x5012eb82, 0xa871, 0x47f7, {0x80, 0x30, 0xe6, 0x94, 0x08, 0x5a, 0x4e, 0xe9}};
constexpr nsCID kCommandLineServiceCID = {
    0x1598cb58, 0x0da0, 0x4abe, {0xa2, 0xa2, 0x56, 0x53, 0x77, 0xdd, 0x24, 0x8d}};
constexpr nsCID kWindowWatcherCID = {
    0x99b6656d, 0x1db9, 0x441b, {0x85, 0xb5, 0xd6, 0x37, 0xdb, 0xe3, 0x8b, 0xbc}};
constexpr nsCID kChromeRegistryCID = {
    0xa687623b, 0x2c8a, 0x4763, {0x94, 0x56, 0x92, 0xfb, 0x8b, 0xd2, 0xeb, 0x2f}};
constexpr nsCID kProfileManagerCID = {
    0xaeb9fdca, 0x2984, 0x4841, {0xa5, 0x7a, 0x09, 0xa5, 0x92, 0x26, 0x9a, 0x39}};
constexpr nsCID kRemoteServiceCID = {
    0xb6c60c65, 0xc2aa, 0x465b, {0xa9, 0x79, 0xe5, 0x6f, 0xc0, 0x82, 0xb1, 0x61}};

// One row per start-up service class, with its description, class ID and contract ID; a new
// service needs a new class ID and a row here.
const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztAppStartup>("App Startup Service", kAppStartupCID, ZT_APP_STARTUP_CONTRACTID),
    ztComponentRow<ztCommandLineService>("Command Line Service", kCommandLineServiceCID,
                                         ZT_COMMAND_LINE_SERVICE_CONTRACTID),
    ztComponentRow<ztWindowWatcher>("Window Watcher", kWindowWatcherCID,
                                    ZT_WINDOW_WATCHER_CONTRACTID),
    ztComponentRow<ztChromeRegistry>("Chrome Registry", kChromeRegistryCID,
                                     ZT_CHROME_REGISTRY_CONTRACTID),
    ztComponentRow<ztProfileManager>("Profile Manager", kProfileManagerCID,
                                     ZT_PROFILE_MANAGER_CONTRACTID),
    ztComponentRow<ztRemoteService>("Remote Service", kRemoteServiceCID,
                                    ZT_REMOTE_SERVICE_CONTRACTID),
};

// The row count is computed from the array, so adding a row needs no other change here.
const nsModuleInfo kModuleInfo = {NS_MODULEINFO_VERSION,
                                  "ztStartupModule",
                                  kComponents,
                                  sizeof kComponents / sizeof kComponents[0],
                                  nullptr,
                                  nullptr};

}  // namespace

// The exported entry point; the component manager and location arguments are unused, and the
// module is built from kModuleInfo alone.
NS_EXPORT nsresult NSGetModule(nsIComponentManager* /*compMgr*/, nsIFile* /*location*/,
                               nsIModule** result) {
  return NS_NewGenericModule2(&kModuleInfo, result);
}
