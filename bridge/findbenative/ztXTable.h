// ztXTable: a native table of the engine, as a record set.
#ifndef BRIDGE_FINDBENATIVE_ZTXTABLE_H_
#define BRIDGE_FINDBENATIVE_ZTXTABLE_H_

#include "backends/native/ZTTable.h"
#include "bridge/findcommon/ztRecordSetLevel.h"
#include "bridge/interfaces/ztIXXTable.h"

class ztXTable final : public ztRecordSetLevel<ztIXXTable, ZTTable> {
 public:
  ZT_INLINE_LEVEL_ACCESSORS(XTable, ZTTable)
};

#endif  // BRIDGE_FINDBENATIVE_ZTXTABLE_H_
