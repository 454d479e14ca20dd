// libztcorefactoryxpcom: the factory service.
#include "bridge/corefactory/ztFactory.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztFactory, ZT_FACTORY_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztcorefactoryModule", kComponents)
