// ztCFRecordWrapper: filters cursor elements through a record filter
// (ZTCursorFilterRecordWrapper).
#ifndef BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_
#define BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_

#include "bridge/findcommon/ztCursorFilterLevel.h"
#include "find/ZTCursorFilterRecordWrapper.h"
#include "find/ZTIRecordFilter.h"

class ztCFRecordWrapper final
    : public ztCursorFilterLevel<ztIXCFRecordWrapper, ZTCursorFilterRecordWrapper, true> {
 public:
  nsresult SetRecordFilter(ztIXRecordFilter* filter, PRInt32 ranksAreRecords) override {
    return Call(&ZTCursorFilterRecordWrapper::SetRecordFilter, filter, ranksAreRecords);
  }
  ZT_INLINE_LEVEL_ACCESSORS(CFRecordWrapper, ZTCursorFilterRecordWrapper)
};

#endif  // BRIDGE_FINDCOMMON_ZTCFRECORDWRAPPER_H_
