// ztRecordFilterJoinRSOnUNum: keeps the records whose number field is a record of a join
// cursor (ZTRecordFilterJoinRSOnUNum).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "find/ZTCursor.h"
#include "find/ZTRecordFilterJoinRSOnUNum.h"

class ztRecordFilterJoinRSOnUNum final
    : public ztRecordFilterLevel<ztIXRecordFilterJoinRSOnUNum, ZTRecordFilterJoinRSOnUNum, true> {
 public:
  nsresult SetFieldName(const char* name) override {
    return Call(&ZTRecordFilterJoinRSOnUNum::SetFieldName, name);
  }
  nsresult SetFilterData(ztIXCursor* cursor, ztIXRecordSet* recordSet,
                         const char* fieldName) override {
    return Call(&ZTRecordFilterJoinRSOnUNum::SetFilterData, cursor, recordSet, fieldName);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordFilterJoinRSOnUNum, ZTRecordFilterJoinRSOnUNum)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_
