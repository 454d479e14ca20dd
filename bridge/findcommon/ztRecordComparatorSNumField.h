// ztRecordComparatorSNumField: compares records by a field (ZTRecordComparatorSNumField).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORSNUMFIELD_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORSNUMFIELD_H_

#include "bridge/findcommon/ztRecordComparatorBaseFieldLevel.h"
#include "find/ZTRecordComparatorSNumField.h"

ZT_FIELD_COMPARATOR(SNumField);

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORSNUMFIELD_H_
