/*
 * The accessors of the ztCCRecordWrapper level, and its one operation, which passes the comparator
 * and the ranksAreRecords flag to the held engine object through Call.
 */
#include "bridge/findcommon/ztCCRecordWrapper.h"

#include "find/ZTIRecordComparator.h"

ZT_LEVEL_ACCESSORS(ztCCRecordWrapper, CCRecordWrapper, ZTCursorComparatorRecordWrapper)

nsresult ztCCRecordWrapper::SetRecordComparator(ztIXRecordComparator* comparator,
                                                PRInt32 ranksAreRecords) {
  return Call(&ZTCursorComparatorRecordWrapper::SetRecordComparator, comparator, ranksAreRecords);
}
