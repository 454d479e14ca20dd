// libenclosures: the attachment service.
#include "services/common/ztServiceContracts.h"
#include "services/enclosures/ztAttachement.h"

namespace {

// The library's only component: ztAttachement under its attachment contract.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztAttachement, " ***** ztAttachement Components *****",
                         ZT_ATTACHEMENT_CONTRACTID),
};

}  // namespace

// Declares the module named ztAttachementModule over kComponents.
ZT_BRIDGE_MODULE("ztAttachementModule", kComponents)
