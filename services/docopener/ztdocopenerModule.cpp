// libdocopener: opening documents with outside applications.
#include "services/common/ztServiceContracts.h"
#include "services/docopener/ztShellExecute.h"

namespace {

// The library's only component: ztShellExecute under its shell-execute contract.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztShellExecute, " ***** ztShellExecute Components *****",
                         ZT_SHELL_EXECUTE_CONTRACTID),
};

}  // namespace

// Declares the module named ztShellExecuteModule over kComponents.
ZT_BRIDGE_MODULE("ztShellExecuteModule", kComponents)
