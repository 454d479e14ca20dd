// libztsoundrecorderxpcom: the sound recorder.
#include "services/common/ztServiceContracts.h"
#include "services/soundrecorder/ztSoundRecorder.h"

namespace {

// The one component of this library, registered under the sound recorder's contract.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztSoundRecorder, " ***** ztSoundRecorder Components *****",
                         ZT_SOUND_RECORDER_CONTRACTID),
};

}  // namespace

// Names the module and hands it the table above.
ZT_BRIDGE_MODULE("ztSoundRecorderModule", kComponents)
