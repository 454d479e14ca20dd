// libztfindbecursorxpcom: the component of the cursor record sets.
#include "bridge/findbecursor/ztCursorRecordSet.h"
#include "bridge/findcommon/ztFindContracts.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztCursorRecordSet, ZT_CURSOR_RECORD_SET_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindbecursorModule", kComponents)
