// ztFindService: opens record sets by component URL, makes cursors, resolves links and
// highlights article text.
#ifndef BRIDGE_FINDCOMMON_ZTFINDSERVICE_H_
#define BRIDGE_FINDCOMMON_ZTFINDSERVICE_H_

#include "bridge/common/ztWrapper.h"

class ztFindService final : public ztWrapper<ztIXFindService, ZTRefCount, true> {
 public:
  NS_DECL_ZTIXFINDSERVICE
};

#endif  // BRIDGE_FINDCOMMON_ZTFINDSERVICE_H_
