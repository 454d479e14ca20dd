// ztRecordSet: any record set of the engine whose class has no component of its own.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDSET_H_
#define BRIDGE_FINDCOMMON_ZTRECORDSET_H_

#include "bridge/findcommon/ztRecordSetLevel.h"

class ztRecordSet final : public ztRecordSetLevel<ztIXRecordSet, ZTIRecordSet> {};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDSET_H_
