// libztspellxpcom: the speller, its results and its document checker.
#include "services/common/ztServiceContracts.h"
#include "services/spell/ztSpellDoc.h"
#include "services/spell/ztSpellResult.h"
#include "services/spell/ztSpeller.h"

namespace {

// The three components of this library, each registered by its class under its contract; results
// and documents are also made by class ID from ztSpeller.
const nsModuleComponentInfo kComponents[] = {
    ZT_SERVICE_COMPONENT(ztSpeller, " ***** ztSpeller Component *****", ZT_SPELLER_CONTRACTID),
    ZT_SERVICE_COMPONENT(ztSpellResult, " ***** ztSpellResult Component *****",
                         ZT_SPELL_RESULT_CONTRACTID),
    ZT_SERVICE_COMPONENT(ztSpellDoc, " ***** ztSpellDoc Component *****", ZT_SPELL_DOC_CONTRACTID),
};

}  // namespace

// Names the module and hands it the table.
ZT_BRIDGE_MODULE("ztSpellerModule", kComponents)
