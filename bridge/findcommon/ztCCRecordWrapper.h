// ztCCRecordWrapper: compares cursor elements through a record comparator
// (ZTCursorComparatorRecordWrapper).
#ifndef BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_
#define BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_

#include "bridge/findcommon/ztCursorComparatorLevel.h"
#include "find/ZTCursorComparatorRecordWrapper.h"
#include "find/ZTIRecordComparator.h"

class ztCCRecordWrapper final
    : public ztCursorComparatorLevel<ztIXCCRecordWrapper, ZTCursorComparatorRecordWrapper, true> {
 public:
  nsresult SetRecordComparator(ztIXRecordComparator* comparator, PRInt32 ranksAreRecords) override {
    return Call(&ZTCursorComparatorRecordWrapper::SetRecordComparator, comparator, ranksAreRecords);
  }
  ZT_INLINE_LEVEL_ACCESSORS(CCRecordWrapper, ZTCursorComparatorRecordWrapper)
};

#endif  // BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_
