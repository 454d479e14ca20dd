// ZTLogger, the engine object a logger component holds: the level from which LogLevel writes.
#ifndef BRIDGE_CORE_ZTLOGGER_H_
#define BRIDGE_CORE_ZTLOGGER_H_

#include "core/ZTRefCount.h"

class ZTLogger : public ZTRefCount {
 public:
  // Messages of level 1 and above are written; level 0 is left out.
  static const PRUint32 kDefaultThreshold = 1;

  ZTLogger() = default;
  ZT_DECLARE_ZTIID

  PRUint32 GetThreshold() const { return m_uThreshold; }

 private:
  PRUint32 m_uThreshold = kDefaultThreshold;
};

#endif  // BRIDGE_CORE_ZTLOGGER_H_
