/*
 * Forwards the field and cursor settings to the wrapped ztfRecordFilterUNumInCursor; here the
 * field is given as a field object, not by name.
 */
#include "bridge/findcommon/ztRecordFilterUNumInCursor.h"

#include "find/ZTCursor.h"
#include "find/ZTIField.h"

ZT_LEVEL_ACCESSORS(ztRecordFilterUNumInCursor, RecordFilterUNumInCursor,
                   ztfRecordFilterUNumInCursor)

nsresult ztRecordFilterUNumInCursor::SetField(ztIXField* field) {
  return Call(&ztfRecordFilterUNumInCursor::SetField, field);
}

nsresult ztRecordFilterUNumInCursor::SetCursor(ztIXCursor* cursor) {
  return Call(&ztfRecordFilterUNumInCursor::SetCursor, cursor);
}
