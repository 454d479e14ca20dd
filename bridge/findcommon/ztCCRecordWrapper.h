// ztCCRecordWrapper: compares cursor elements through a record comparator
// (ZTCursorComparatorRecordWrapper).
#ifndef BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_
#define BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_

#include "bridge/findcommon/ztCursorComparatorLevel.h"
#include "find/ZTCursorComparatorRecordWrapper.h"

class ztCCRecordWrapper final
    : public ztCursorComparatorLevel<ztIXCCRecordWrapper, ZTCursorComparatorRecordWrapper, true> {
 public:
  NS_DECL_ZTIXCCRECORDWRAPPER
};

#endif  // BRIDGE_FINDCOMMON_ZTCCRECORDWRAPPER_H_
