// ztRecordComparatorUNumField: compares records by a field (ZTRecordComparatorUNumField).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORUNUMFIELD_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORUNUMFIELD_H_

#include "bridge/findcommon/ztRecordComparatorBaseFieldLevel.h"
#include "find/ZTRecordComparatorUNumField.h"

ZT_FIELD_COMPARATOR(UNumField);

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORUNUMFIELD_H_
