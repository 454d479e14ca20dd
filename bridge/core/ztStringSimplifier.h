// ztStringSimplifier: any engine string simplifier, set into it or made by the core service.
#ifndef BRIDGE_CORE_ZTSTRINGSIMPLIFIER_H_
#define BRIDGE_CORE_ZTSTRINGSIMPLIFIER_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "core/ztIStringSimplifier.h"

class ztStringSimplifier final
    : public ztWrapper<ztIXStringSimplifier, ztIStringSimplifier, false> {
 public:
  NS_DECL_ZTIXSTRINGSIMPLIFIER
};

#endif  // BRIDGE_CORE_ZTSTRINGSIMPLIFIER_H_
