/*
 * Forwards the join filter's setup to the wrapped ZTRecordFilterJoinRSOnUNum: a field name, or a
 * cursor with its record set and field name. Record checks come from ztRecordFilterLevel.
 */
#include "bridge/findcommon/ztRecordFilterJoinRSOnUNum.h"

#include "find/ZTCursor.h"

ZT_LEVEL_ACCESSORS(ztRecordFilterJoinRSOnUNum, RecordFilterJoinRSOnUNum, ZTRecordFilterJoinRSOnUNum)

nsresult ztRecordFilterJoinRSOnUNum::SetFieldName(const char* name) {
  return Call(&ZTRecordFilterJoinRSOnUNum::SetFieldName, name);
}

nsresult ztRecordFilterJoinRSOnUNum::SetFilterData(ztIXCursor* cursor, ztIXRecordSet* recordSet,
                                                   const char* fieldName) {
  return Call(&ZTRecordFilterJoinRSOnUNum::SetFilterData, cursor, recordSet, fieldName);
}
