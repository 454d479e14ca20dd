/*
 * Forwards SetRecordFilter and its ranksAreRecords flag, unchanged, to the wrapped
 * ZTCursorFilterRecordWrapper through Call.
 */
#include "bridge/findcommon/ztCFRecordWrapper.h"

#include "find/ZTIRecordFilter.h"

ZT_LEVEL_ACCESSORS(ztCFRecordWrapper, CFRecordWrapper, ZTCursorFilterRecordWrapper)

nsresult ztCFRecordWrapper::SetRecordFilter(ztIXRecordFilter* filter, PRInt32 ranksAreRecords) {
  return Call(&ZTCursorFilterRecordWrapper::SetRecordFilter, filter, ranksAreRecords);
}
