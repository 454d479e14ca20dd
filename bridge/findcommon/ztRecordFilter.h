// ztRecordFilter: any filter of records.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTER_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTER_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"

class ztRecordFilter final : public ztRecordFilterLevel<ztIXRecordFilter, ZTIRecordFilter, false> {
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTER_H_
