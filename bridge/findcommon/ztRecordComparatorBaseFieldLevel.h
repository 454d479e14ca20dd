// ztRecordComparatorBaseFieldLevel: the level of the comparators on one field that the data,
// signed and unsigned field comparators share.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELDLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELDLEVEL_H_

#include "bridge/findcommon/ztRecordComparatorLevel.h"
#include "find/ZTRecordComparatorBaseField.h"

template <class Interface, class Engine, bool kCreates>
class ztRecordComparatorBaseFieldLevel
    : public ztRecordComparatorLevel<Interface, Engine, kCreates> {
 public:
  nsresult SetOptionalLink(const char* linkFieldName, ztIXRecordSet* recordSet,
                           PRInt32 flag) override {
    return this->Call(&ZTRecordComparatorBaseField::SetOptionalLink, linkFieldName, recordSet,
                      flag);
  }
  nsresult SetField(const char* name) override {
    return this->Call(&ZTRecordComparatorBaseField::SetField, name);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordComparatorBaseField, ZTRecordComparatorBaseField)
};

// A comparator of one field of a given kind: the base-field level and its own accessors.
#define ZT_FIELD_COMPARATOR(Kind)                                                 \
  class ztRecordComparator##Kind final                                            \
      : public ztRecordComparatorBaseFieldLevel<ztIXRecordComparator##Kind,       \
                                                ZTRecordComparator##Kind, true> { \
   public:                                                                        \
    ZT_INLINE_LEVEL_ACCESSORS(RecordComparator##Kind, ZTRecordComparator##Kind)   \
  }

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELDLEVEL_H_
