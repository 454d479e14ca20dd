// ztRecordComparatorChain: compares records by a chain of comparators.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_

#include "bridge/findcommon/ztRecordComparatorLevel.h"
#include "find/ZTRecordComparatorChain.h"

class ztRecordComparatorChain final
    : public ztRecordComparatorLevel<ztIXRecordComparatorChain, ZTRecordComparatorChain, true> {
 public:
  nsresult AddComparator(ztIXRecordComparator* comparator) override {
    return Call(&ZTRecordComparatorChain::AddComparator, comparator);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordComparatorChain, ZTRecordComparatorChain)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORCHAIN_H_
