// libztFSStrategis: the content strategy of "zt://fs/2.x/" URLs, over the file systems of works.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztFSStrategis/ztFSStrategis.h"

namespace {

constexpr nsCID kFSStrategisCID = {
    0x61895a59, 0x204d, 0x47fd, {0x8b, 0xb3, 0x9f, 0x98, 0x07, 0xb4, 0x0f, 0x12}};

const nsModuleComponentInfo kComponents[] = {
    ztComponentRow<ztFSStrategis>(" ********  ztFSStrategis Component ********", kFSStrategisCID,
                                  ZT_CONTRACTID("zt_strategis;2?name=fs")),
};

}  // namespace

ZT_BRIDGE_MODULE("ztFSStrategisModule", kComponents)
