// ztCursor: a set of record numbers of one record set (ZTCursor).
#ifndef BRIDGE_FINDCOMMON_ZTCURSOR_H_
#define BRIDGE_FINDCOMMON_ZTCURSOR_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTCursor.h"

class ztCursor final : public ztWrapper<ztIXCursor, ZTCursor, false> {
 public:
  NS_DECL_ZTIXCURSOR
};

#endif  // BRIDGE_FINDCOMMON_ZTCURSOR_H_
