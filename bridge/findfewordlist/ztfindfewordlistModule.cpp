// libztfindfewordlistxpcom: the headword lists.
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/findfewordlist/ztRegExpWordList.h"
#include "bridge/findfewordlist/ztWildCardWordList.h"
#include "bridge/findfewordlist/ztWordList.h"

namespace {

// The three word lists: plain, regular-expression and wildcard. All three share ztWordListLevel.
const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztWordList, ZT_WORD_LIST_CONTRACTID),
    ZT_COMPONENT(ztRegExpWordList, ZT_REG_EXP_WORD_LIST_CONTRACTID),
    ZT_COMPONENT(ztWildCardWordList, ZT_WILD_CARD_WORD_LIST_CONTRACTID),
};

}  // namespace

// Registers the table under ztfindfewordlistModule.
ZT_BRIDGE_MODULE("ztfindfewordlistModule", kComponents)
