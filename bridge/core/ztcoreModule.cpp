// libztcorexpcom: the engine-object holder, the byte buffer, the core service, the logger and
// the string simplifier.
#include "bridge/common/ztWrapper.h"
#include "bridge/core/ztBinary.h"
#include "bridge/core/ztCoreService.h"
#include "bridge/core/ztLogger.h"
#include "bridge/core/ztStringSimplifier.h"
#include "bridge/core/ztXRefCount.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztXRefCount, ZT_XREF_COUNT_CONTRACTID),
    ZT_COMPONENT(ztBinary, ZT_BINARY_CONTRACTID),
    ZT_COMPONENT(ztCoreService, ZT_CORE_SERVICE_CONTRACTID),
    ZT_COMPONENT(ztLogger, ZT_LOGGER_CONTRACTID),
    ZT_COMPONENT(ztStringSimplifier, ZT_STRING_SIMPLIFIER_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztcoreModule", kComponents)
