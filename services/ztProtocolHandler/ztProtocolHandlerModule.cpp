// libztProtocolHandler: the handler of "zt://" URLs, the platform's protocol handler of the
// scheme zt.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztProtocolHandler/ztProtocolHandler.h"

namespace {

constexpr nsCID kProtocolHandlerCID = {
    0x76d6d5d8, 0x1dd2, 0x11b2, {0xb3, 0x61, 0x85, 0x0d, 0xdf, 0x15, 0xef, 0x07}};

const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztProtocolHandler>(" ***** The ZT Protocol ProtocolHandler *****",
                                      kProtocolHandlerCID,
                                      ZT_NETWORK_PROTOCOL_CONTRACTID_PREFIX "zt"),
};

}  // namespace

ZT_BRIDGE_MODULE("zt_protocol", kComponents)
