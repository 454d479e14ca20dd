// libztfindfeindexxpcom: the full-text index, its results and scorers, and the HTML record
// filter.
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/findfeindex/ztIndex.h"
#include "bridge/findfeindex/ztIndexResult.h"
#include "bridge/findfeindex/ztIndexScorer.h"
#include "bridge/findfeindex/ztPertinenceScorer.h"
#include "bridge/findfeindex/ztRecordFilterHtml.h"

namespace {

// Five entries: the index, its result, the generic and pertinence scorers, and the HTML record
// filter. kComponents is file-local, so the same name in the other modules does not clash.
const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztIndex, ZT_INDEX_CONTRACTID),
    ZT_COMPONENT(ztIndexResult, ZT_INDEX_RESULT_CONTRACTID),
    ZT_COMPONENT(ztIndexScorer, ZT_INDEX_SCORER_CONTRACTID),
    ZT_COMPONENT(ztPertinenceScorer, ZT_PERTINENCE_SCORER_CONTRACTID),
    ZT_COMPONENT(ztRecordFilterHtml, ZT_RECORD_FILTER_HTML_CONTRACTID),
};

}  // namespace

// Registers the table under ztfindfeindexModule.
ZT_BRIDGE_MODULE("ztfindfeindexModule", kComponents)
