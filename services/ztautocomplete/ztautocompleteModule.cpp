// libztautocompletexpcom: headword suggestions for the reader's text fields.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztautocomplete/ztAutoComplete.h"

namespace {

constexpr nsCID kAutoCompleteCID = {
    0x5c08e3f7, 0x91b2, 0x4d6a, {0x8f, 0x3c, 0x27, 0xa4, 0xe0, 0x61, 0xd9, 0x1b}};

const nsModuleComponentInfo kComponents[] = {
    {"ztAutoComplete", kAutoCompleteCID, ZT_CONTRACTID("zt_auto_complete;2"),
     &ztGenericConstructor<ztAutoComplete>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
};

}  // namespace

ZT_BRIDGE_MODULE("ztautocompleteModule", kComponents)
