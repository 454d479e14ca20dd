// ztCFRemoveDuplicated: keeps the first of equal cursor elements
// (ZTCursorFilterRemoveDuplicated).
#ifndef BRIDGE_FINDCOMMON_ZTCFREMOVEDUPLICATED_H_
#define BRIDGE_FINDCOMMON_ZTCFREMOVEDUPLICATED_H_

#include "bridge/findcommon/ztCursorFilterLevel.h"
#include "find/ZTCursorFilterRemoveDuplicated.h"

class ztCFRemoveDuplicated final
    : public ztCursorFilterLevel<ztIXCFRemoveDuplicated, ZTCursorFilterRemoveDuplicated, true> {
 public:
  // These are inline accessors for this class's own level. The Reset, CheckRank and SetCursor
  // calls come from ztCursorFilterLevel, which also declares its CursorFilter accessors inline.
  ZT_INLINE_LEVEL_ACCESSORS(CFRemoveDuplicated, ZTCursorFilterRemoveDuplicated)
};

#endif  // BRIDGE_FINDCOMMON_ZTCFREMOVEDUPLICATED_H_
