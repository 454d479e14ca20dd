// libztfindcommonxpcom: the find service and the components of record sets, records, fields,
// cursors, comparators, filters and scorers.
#include "bridge/findcommon/ztCCRecordWrapper.h"
#include "bridge/findcommon/ztCFRecordWrapper.h"
#include "bridge/findcommon/ztCFRemoveDuplicated.h"
#include "bridge/findcommon/ztCursor.h"
#include "bridge/findcommon/ztCursorComparator.h"
#include "bridge/findcommon/ztCursorFilter.h"
#include "bridge/findcommon/ztCursorScorer.h"
#include "bridge/findcommon/ztField.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/findcommon/ztFindService.h"
#include "bridge/findcommon/ztFldCollection.h"
#include "bridge/findcommon/ztRecord.h"
#include "bridge/findcommon/ztRecordComparator.h"
#include "bridge/findcommon/ztRecordComparatorBaseField.h"
#include "bridge/findcommon/ztRecordComparatorChain.h"
#include "bridge/findcommon/ztRecordComparatorDataField.h"
#include "bridge/findcommon/ztRecordComparatorSNumField.h"
#include "bridge/findcommon/ztRecordComparatorUNumField.h"
#include "bridge/findcommon/ztRecordFilter.h"
#include "bridge/findcommon/ztRecordFilterJoinRSOnUNum.h"
#include "bridge/findcommon/ztRecordFilterUNumBitField.h"
#include "bridge/findcommon/ztRecordFilterUNumInCursor.h"
#include "bridge/findcommon/ztRecordSet.h"

namespace {

// The component table of this module. Each ZT_COMPONENT entry pairs a bridge class, whose header
// is included above, with its contract-ID macro from ztFindContracts.h, and there are 22 entries
// here. The record-set entry is ztRecordSet, which adds nothing to ztRecordSetLevel. The table
// sits in an anonymous namespace, so the kComponents arrays of the same name in the other module
// files stay private to each file and do not clash at link time. A class added here needs both its
// include and a contract macro.
const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztFindService, ZT_FIND_SERVICE_CONTRACTID),
    ZT_COMPONENT(ztRecordSet, ZT_RECORD_SET_CONTRACTID),
    ZT_COMPONENT(ztRecord, ZT_RECORD_CONTRACTID),
    ZT_COMPONENT(ztField, ZT_FIELD_CONTRACTID),
    ZT_COMPONENT(ztFldCollection, ZT_FLD_COLLECTION_CONTRACTID),
    ZT_COMPONENT(ztCursor, ZT_CURSOR_CONTRACTID),
    ZT_COMPONENT(ztCursorComparator, ZT_CURSOR_COMPARATOR_CONTRACTID),
    ZT_COMPONENT(ztCCRecordWrapper, ZT_CCRECORD_WRAPPER_CONTRACTID),
    ZT_COMPONENT(ztCursorFilter, ZT_CURSOR_FILTER_CONTRACTID),
    ZT_COMPONENT(ztCFRecordWrapper, ZT_CFRECORD_WRAPPER_CONTRACTID),
    ZT_COMPONENT(ztCFRemoveDuplicated, ZT_CFREMOVE_DUPLICATED_CONTRACTID),
    ZT_COMPONENT(ztCursorScorer, ZT_CURSOR_SCORER_CONTRACTID),
    ZT_COMPONENT(ztRecordComparator, ZT_RECORD_COMPARATOR_CONTRACTID),
    ZT_COMPONENT(ztRecordComparatorBaseField, ZT_RECORD_COMPARATOR_BASE_FIELD_CONTRACTID),
    ZT_COMPONENT(ztRecordComparatorDataField, ZT_RECORD_COMPARATOR_DATA_FIELD_CONTRACTID),
    ZT_COMPONENT(ztRecordComparatorSNumField, ZT_RECORD_COMPARATOR_SNUM_FIELD_CONTRACTID),
    ZT_COMPONENT(ztRecordComparatorUNumField, ZT_RECORD_COMPARATOR_UNUM_FIELD_CONTRACTID),
    ZT_COMPONENT(ztRecordComparatorChain, ZT_RECORD_COMPARATOR_CHAIN_CONTRACTID),
    ZT_COMPONENT(ztRecordFilter, ZT_RECORD_FILTER_CONTRACTID),
    ZT_COMPONENT(ztRecordFilterJoinRSOnUNum, ZT_RECORD_FILTER_JOIN_RSON_UNUM_CONTRACTID),
    ZT_COMPONENT(ztRecordFilterUNumBitField, ZT_RECORD_FILTER_UNUM_BIT_FIELD_CONTRACTID),
    ZT_COMPONENT(ztRecordFilterUNumInCursor, ZT_RECORD_FILTER_UNUM_IN_CURSOR_CONTRACTID),
};

}  // namespace

// Hands kComponents to ZT_BRIDGE_MODULE under the name ztfindcommonModule. The table is taken by
// name, so it has to be defined above this line.
ZT_BRIDGE_MODULE("ztfindcommonModule", kComponents)
