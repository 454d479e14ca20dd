// libztFSStrategis: the content strategy of "zt://fs/2.x/" URLs, over the file systems of works.
#include "bridge/common/ztWrapper.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztFSStrategis/ztFSStrategis.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztFSStrategis, " ********  ztFSStrategis Component ********",
                         ZT_CONTRACTID("zt_strategis;2?name=fs")),
};

}  // namespace

ZT_BRIDGE_MODULE("ztFSStrategisModule", kComponents)
