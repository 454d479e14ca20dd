// ztRecordComparatorDataField: compares records by a field (ZTRecordComparatorDataField).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORDATAFIELD_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORDATAFIELD_H_

#include "bridge/findcommon/ztRecordComparatorBaseFieldLevel.h"
#include "find/ZTRecordComparatorDataField.h"

ZT_FIELD_COMPARATOR(DataField);

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORDATAFIELD_H_
