// ztCursorRecordSet: a cursor over another record set presented as a record set
// (ZTCursorRecordSet).
#ifndef BRIDGE_FINDBECURSOR_ZTCURSORRECORDSET_H_
#define BRIDGE_FINDBECURSOR_ZTCURSORRECORDSET_H_

#include "backends/cursor/ZTCursorRecordSet.h"
#include "bridge/findcommon/ztRecordSetLevel.h"
#include "bridge/interfaces/ztIXCursorRecordSet.h"

class ztCursorRecordSet final : public ztRecordSetLevel<ztIXCursorRecordSet, ZTCursorRecordSet> {
 public:
  // Call passes the cursor and record set components to the held ZTCursorRecordSet through ztCall.
  nsresult SetCursorAndRecordSet(ztIXCursor* cursor, ztIXRecordSet* recordSet) override {
    return Call(&ZTCursorRecordSet::SetCursorAndRecordSet, cursor, recordSet);
  }
  nsresult GetInternalCursor(ztIXCursor** cursor) override {
    return Call(&ZTCursorRecordSet::GetInternalCursor, cursor);
  }
  // The getter adds a reference to the held object. The setter goes through SetZTRefCount, which
  // keeps only an object answering the interface of the class ID.
  ZT_INLINE_LEVEL_ACCESSORS(CursorRecordSet, ZTCursorRecordSet)
};

#endif  // BRIDGE_FINDBECURSOR_ZTCURSORRECORDSET_H_
