// ztLogger: writes to the engine's log through a ZTLogger.
#ifndef BRIDGE_CORE_ZTLOGGER_COMPONENT_H_
#define BRIDGE_CORE_ZTLOGGER_COMPONENT_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/core/ZTLogger.h"
#include "bridge/interfaces/ztIXLogger.h"

class ztLogger final : public ztWrapper<ztIXLogger, ZTLogger, true> {
 public:
  NS_DECL_ZTIXLOGGER
};

#endif  // BRIDGE_CORE_ZTLOGGER_COMPONENT_H_
