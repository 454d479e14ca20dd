// libztautocompletexpcom: headword suggestions for the reader's text fields.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztautocomplete/ztAutoComplete.h"

namespace {

// The class ID under which the component manager makes ztAutoComplete.
constexpr nsCID kAutoCompleteCID = {
    0x68b613f3, 0xe4b9, 0x4cfc, {0x9b, 0x14, 0x43, 0x23, 0xf9, 0x68, 0x7d, 0x47}};

// One registration row, giving ztAutoComplete both that class ID and its contract ID.
const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztAutoComplete>(" ***** ztAutoComplete Components *****", kAutoCompleteCID,
                                   ZT_CONTRACTID("zt_auto_complete;2")),
};

}  // namespace

// Exposes the component table under the module's name.
ZT_BRIDGE_MODULE("ztAutoCompletionModule", kComponents)
