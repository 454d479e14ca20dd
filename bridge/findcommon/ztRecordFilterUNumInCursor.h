// ztRecordFilterUNumInCursor: keeps the records whose number field is an element of a cursor
// (ztfRecordFilterUNumInCursor).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ztfRecordFilterUNumInCursor.h"

class ztRecordFilterUNumInCursor final
    : public ztRecordFilterLevel<ztIXRecordFilterUNumInCursor, ztfRecordFilterUNumInCursor, true> {
 public:
  nsresult SetField(ztIXField* field) override {
    return Call(&ztfRecordFilterUNumInCursor::SetField, field);
  }
  nsresult SetCursor(ztIXCursor* cursor) override {
    return Call(&ztfRecordFilterUNumInCursor::SetCursor, cursor);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordFilterUNumInCursor, ztfRecordFilterUNumInCursor)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMINCURSOR_H_
