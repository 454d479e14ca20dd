/*
 * Forwards each cursor interface call to the wrapped ZTCursor through Call. Call hands a member
 * function or lambda the engine object and the arguments, then turns the int code it returns into
 * the nsresult. The count and element reads build the cursor's list form before reading it. Every
 * other method passes straight through to the engine.
 */
#include "bridge/findcommon/ztCursor.h"

#include "find/ZTICursorComparator.h"
#include "find/ZTICursorFilter.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"

ZT_LEVEL_ACCESSORS(ztCursor, Cursor, ZTCursor)

// The element count of the list form, computed first.
nsresult ztCursor::GetCount(PRUint32* count) {
  return Call(
      [](ZTCursor* cursor, PRUint32* n) {
        // ComputeCursorForm runs on every call, even when the list form already exists. The count
        // is read only after it returns 0, so *n stays untouched on failure.
        const int rc = cursor->ComputeCursorForm();
        if (rc == 0) *n = cursor->GetCount();
        return rc;
      },
      count);
}

nsresult ztCursor::GetRecord(ztIXRecordSet* recordSet, PRUint32 index, PRInt32 direct,
                             ztIXRecord** record) {
  return Call(&ZTCursor::GetRecord, recordSet, index, direct, record);
}

// 10 when there is no element array or index is not below the count.
nsresult ztCursor::GetElement(PRUint32 index, PRUint32* value) {
  return Call(
      [](ZTCursor* cursor, PRUint32 i, PRUint32* out) {
        // Unlike GetCount, this skips the computation when HasCursorForm already reports the list
        // form.
        const int rc = cursor->HasCursorForm() ? 0 : cursor->ComputeCursorForm();
        if (rc) return rc;
        // For example, with a count of 3, index 2 reads the third array word, while index 3
        // returns 10 and leaves *out unchanged.
        if (!cursor->GetArray() || i >= cursor->GetCount()) return 10;
        *out = cursor->GetArray()[i];
        return 0;
      },
      index, value);
}

// Unlike GetElement, writing goes straight to the engine, with no list-form step in the bridge.
nsresult ztCursor::SetElement(PRUint32 index, PRUint32 value) {
  return Call(&ZTCursor::SetElement, index, value);
}

nsresult ztCursor::Filter(ztIXCursorFilter* filter) {
  return Call(&ZTCursor::Filter, filter);
}

nsresult ztCursor::Merge(ztIXCursor* other, PRInt32 op) {
  return Call(&ZTCursor::Merge, other, op);
}

nsresult ztCursor::Sort(ztIXCursorComparator* comparator) {
  return Call(&ZTCursor::Sort, ztMayBeNull(comparator));
}

nsresult ztCursor::Clone(ztIXCursor** cursor) {
  return Call(&ZTCursor::Clone, cursor);
}

nsresult ztCursor::Lookup(PRUint32 value, PRInt32* found) {
  return Call(&ZTCursor::Lookup, value, found);
}

nsresult ztCursor::Extract(PRUint32 first, PRUint32 count, ztIXCursor** cursor) {
  return Call(&ZTCursor::Extract, first, count, cursor);
}
