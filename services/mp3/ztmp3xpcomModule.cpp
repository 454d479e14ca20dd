// libztmp3xpcom: the MP3 player.
#include "services/common/ztServiceContracts.h"
#include "services/mp3/ztMp3.h"

namespace {

// The single component entry registers ztMp3 under its MP3 contract id.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztMp3, " ***** ztMp3 Components *****", ZT_MP3_CONTRACTID),
};

}  // namespace

// Exports the table as the module ztMp3Module.
ZT_BRIDGE_MODULE("ztMp3Module", kComponents)
