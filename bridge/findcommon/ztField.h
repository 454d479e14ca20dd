// ztField: a field of any record set.
#ifndef BRIDGE_FINDCOMMON_ZTFIELD_H_
#define BRIDGE_FINDCOMMON_ZTFIELD_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTIField.h"

class ztField final : public ztWrapper<ztIXField, ZTIField, false> {
 public:
  NS_DECL_ZTIXFIELD
};

#endif  // BRIDGE_FINDCOMMON_ZTFIELD_H_
