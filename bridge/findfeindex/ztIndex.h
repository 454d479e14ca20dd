// ztIndex: the full-text index of a work (ZTIndex).
#ifndef BRIDGE_FINDFEINDEX_ZTINDEX_H_
#define BRIDGE_FINDFEINDEX_ZTINDEX_H_

#include "bridge/common/ztWrapper.h"
#include "frontends/index/ZTIndex.h"

class ztIndex final : public ztWrapper<ztIXIndex, ZTIndex, true> {
 public:
  NS_DECL_ZTIXINDEX
};

#endif  // BRIDGE_FINDFEINDEX_ZTINDEX_H_
