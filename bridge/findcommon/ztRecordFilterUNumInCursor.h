// ztRecordFilterUNumInCursor: keeps the records whose number field is an element of a cursor
// (ztfRecordFilterUNumInCursor).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "find/ztfRecordFilterUNumInCursor.h"

class ztRecordFilterUNumInCursor final
    : public ztRecordFilterLevel<ztIXRecordFilterUNumInCursor, ztfRecordFilterUNumInCursor, true> {
 public:
  NS_DECL_ZTIXRECORDFILTERUNUMINCURSOR
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_
