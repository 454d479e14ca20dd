// libztfindfilterxpcom: the filter service.
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/findfilter/ztFilterService.h"

namespace {

// One entry, the filter service, registered under ztfindfilterModule below.
const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztFilterService, ZT_FILTER_SERVICE_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindfilterModule", kComponents)
