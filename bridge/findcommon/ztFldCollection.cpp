/*
 * Forwards field-collection calls to the wrapped ZTIFldCollection. ztOverload picks which of its
 * two GetField overloads, by name or by index, each bridge method calls.
 */
#include "bridge/findcommon/ztFldCollection.h"

#include "find/ZTIField.h"

ZT_LEVEL_ACCESSORS(ztFldCollection, FldCollection, ZTIFldCollection)

nsresult ztFldCollection::GetFieldByName(const char* name, ztIXField** field) {
  return Call(ztOverload<const char*, ZTIField**>(&ZTIFldCollection::GetField), name, field);
}

nsresult ztFldCollection::GetFieldByIndex(PRUint32 index, ztIXField** field) {
  return Call(ztOverload<PRUint32, ZTIField**>(&ZTIFldCollection::GetField), index, field);
}

nsresult ztFldCollection::GetFieldCount(PRUint32* count) {
  return Call(&ZTIFldCollection::GetFieldCount, count);
}
