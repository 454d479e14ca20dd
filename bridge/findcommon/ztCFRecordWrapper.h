// ztCFRecordWrapper: filters cursor elements through a record filter
// (ZTCursorFilterRecordWrapper).
#ifndef BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_
#define BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_

#include "bridge/findcommon/ztCursorFilterLevel.h"
#include "find/ZTCursorFilterRecordWrapper.h"

class ztCFRecordWrapper final
    : public ztCursorFilterLevel<ztIXCFRecordWrapper, ZTCursorFilterRecordWrapper, true> {
 public:
  NS_DECL_ZTIXCFRECORDWRAPPER
};

#endif  // BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_
