// ztXRefCount: carries any engine object between components.
#ifndef BRIDGE_CORE_ZTXREFCOUNT_H_
#define BRIDGE_CORE_ZTXREFCOUNT_H_

#include "bridge/common/ztWrapper.h"

class ztXRefCount final : public ztWrapper<ztIXRefCount, ZTRefCount, false> {};

#endif  // BRIDGE_CORE_ZTXREFCOUNT_H_
