/*
 * Forwards each field interface call unchanged to the wrapped ZTIField through Call: the name, the
 * type code, the link, unsigned, signed and data kind tests, and a link field's sub record set.
 */
#include "bridge/findcommon/ztField.h"

#include "find/ZTIRecordSet.h"

ZT_LEVEL_ACCESSORS(ztField, Field, ZTIField)

nsresult ztField::GetName(char** name) {
  return Call(&ZTIField::GetName, name);
}

nsresult ztField::GetFieldType(PRInt32* type) {
  return Call(&ZTIField::GetFieldType, type);
}

nsresult ztField::IsLink(PRInt32* flag) {
  return Call(&ZTIField::IsLink, flag);
}

nsresult ztField::IsUNum(PRInt32* flag) {
  return Call(&ZTIField::IsUNum, flag);
}

nsresult ztField::IsSNum(PRInt32* flag) {
  return Call(&ZTIField::IsSNum, flag);
}

nsresult ztField::IsData(PRInt32* flag) {
  return Call(&ZTIField::IsData, flag);
}

nsresult ztField::GetLinkSubRecordSet(ztIXRecordSet** recordSet) {
  return Call(&ZTIField::GetLinkSubRecordSet, recordSet);
}
