/*
 * Forwards record calls unchanged to the wrapped ZTIRecord through Call: the record's id, and the
 * value of a given field read as an unsigned number, a signed number, binary data or a linked
 * record set.
 */
#include "bridge/findcommon/ztRecord.h"

#include "core/ZTBinary.h"
#include "find/ZTIField.h"
#include "find/ZTIRecordSet.h"

ZT_LEVEL_ACCESSORS(ztRecord, Record, ZTIRecord)

nsresult ztRecord::GetId(PRUint32* id) {
  return Call(&ZTIRecord::GetId, id);
}

nsresult ztRecord::GetUNumFieldValue(ztIXField* field, PRUint32* value) {
  return Call(&ZTIRecord::GetUNumFieldValue, field, value);
}

nsresult ztRecord::GetSNumFieldValue(ztIXField* field, PRInt32* value) {
  return Call(&ZTIRecord::GetSNumFieldValue, field, value);
}

nsresult ztRecord::GetDataFieldValue(ztIXField* field, ztIXBinary** value) {
  return Call(&ZTIRecord::GetDataFieldValue, field, value);
}

nsresult ztRecord::GetLinkFieldValue(ztIXField* field, ztIXRecordSet** value) {
  return Call(&ZTIRecord::GetLinkFieldValue, field, value);
}
