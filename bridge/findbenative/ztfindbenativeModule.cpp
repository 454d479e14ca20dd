// libztfindbenativexpcom: the component of the native tables.
#include "bridge/findbenative/ztXTable.h"
#include "bridge/findcommon/ztFindContracts.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztXTable, ZT_XTABLE_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindbenativeModule", kComponents)
