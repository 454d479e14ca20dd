// libztreader: the components of the reader window.
#include "launcher/reader/ztReaderWork.h"
#include "launcher/reader/ztSuggestionListener.h"
#include "platform/xpcom/ztPlatformContracts.h"

// The contract IDs the window's scripts ask for, each built by ZT_CONTRACTID.
#define ZT_READER_WORK_CONTRACTID ZT_CONTRACTID("reader/work;1")
#define ZT_SUGGESTION_LISTENER_CONTRACTID ZT_CONTRACTID("reader/suggestion-listener;1")

namespace {

// Registers each component class under its contract ID.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztReaderWork, " ***** ztReaderWork Components *****",
                         ZT_READER_WORK_CONTRACTID),
    ZT_SERVICE_COMPONENT(ztSuggestionListener, " ***** ztSuggestionListener Components *****",
                         ZT_SUGGESTION_LISTENER_CONTRACTID),
};

}  // namespace

// Exports the component table under the module name "ztReaderModule".
ZT_BRIDGE_MODULE("ztReaderModule", kComponents)
