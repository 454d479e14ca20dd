// ztRecord: a record of any record set.
#ifndef BRIDGE_FINDCOMMON_ZTRECORD_H_
#define BRIDGE_FINDCOMMON_ZTRECORD_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTIRecord.h"

class ztRecord final : public ztWrapper<ztIXRecord, ZTIRecord, false> {
 public:
  NS_DECL_ZTIXRECORD
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORD_H_
