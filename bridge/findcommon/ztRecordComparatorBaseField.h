// ztRecordComparatorBaseField: any comparator of records by one field.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELD_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELD_H_

#include "bridge/findcommon/ztRecordComparatorBaseFieldLevel.h"

// Unlike the per-kind comparators that ZT_FIELD_COMPARATOR makes, this class passes false for
// kCreates and adds no accessors of its own.
class ztRecordComparatorBaseField final
    : public ztRecordComparatorBaseFieldLevel<ztIXRecordComparatorBaseField,
                                              ZTRecordComparatorBaseField, false> {};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORBASEFIELD_H_
