// ztRecordFilterJoinRSOnUNum: keeps the records whose number field is a record of a join
// cursor (ZTRecordFilterJoinRSOnUNum).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "find/ZTRecordFilterJoinRSOnUNum.h"

class ztRecordFilterJoinRSOnUNum final
    : public ztRecordFilterLevel<ztIXRecordFilterJoinRSOnUNum, ZTRecordFilterJoinRSOnUNum, true> {
 public:
  NS_DECL_ZTIXRECORDFILTERJOINRSONUNUM
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERJOINRSONUNUM_H_
