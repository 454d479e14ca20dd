// ztRecordComparatorChain: compares records by a chain of comparators.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_

#include "bridge/findcommon/ztRecordComparatorLevel.h"
#include "find/ZTRecordComparatorChain.h"

// Takes CompareRecords and the record-set and order setters from ztRecordComparatorLevel, and
// passes true for kCreates, as the per-field comparators do.
class ztRecordComparatorChain final
    : public ztRecordComparatorLevel<ztIXRecordComparatorChain, ZTRecordComparatorChain, true> {
 public:
  NS_DECL_ZTIXRECORDCOMPARATORCHAIN
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_
