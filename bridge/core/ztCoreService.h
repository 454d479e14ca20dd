// ztCoreService: makes string simplifiers by name.
#ifndef BRIDGE_CORE_ZTCORESERVICE_H_
#define BRIDGE_CORE_ZTCORESERVICE_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXCoreService.h"

class ztCoreService final : public ztWrapper<ztIXCoreService, ZTRefCount, true> {
 public:
  NS_DECL_ZTIXCORESERVICE
};

#endif  // BRIDGE_CORE_ZTCORESERVICE_H_
