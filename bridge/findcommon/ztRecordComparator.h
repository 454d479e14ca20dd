// ztRecordComparator: any comparator of records.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATOR_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATOR_H_

#include "bridge/findcommon/ztRecordComparatorLevel.h"

// Binds the shared record-comparator level to the generic interface and engine, passing false for
// kCreates.
class ztRecordComparator final
    : public ztRecordComparatorLevel<ztIXRecordComparator, ZTIRecordComparator, false> {};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATOR_H_
