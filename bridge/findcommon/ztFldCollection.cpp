#include "bridge/findcommon/ztFldCollection.h"

#include "find/ZTIField.h"

ZT_LEVEL_ACCESSORS(ztFldCollection, FldCollection, ZTIFldCollection)

nsresult ztFldCollection::GetFieldByName(const char* name, ztIXField** field) {
  return Call([](ZTIFldCollection* fields, const char* n,
                 ZTIField** out) { return fields->GetField(n, out); },
              name, field);
}

nsresult ztFldCollection::GetFieldByIndex(PRUint32 index, ztIXField** field) {
  return Call(
      [](ZTIFldCollection* fields, PRUint32 i, ZTIField** out) { return fields->GetField(i, out); },
      index, field);
}

nsresult ztFldCollection::GetFieldCount(PRUint32* count) {
  return Call(&ZTIFldCollection::GetFieldCount, count);
}
