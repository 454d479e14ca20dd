// ztFldCollection: the fields of a record set.
#ifndef BRIDGE_FINDCOMMON_ZTFLDCOLLECTION_H_
#define BRIDGE_FINDCOMMON_ZTFLDCOLLECTION_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTIFldCollection.h"

class ztFldCollection final : public ztWrapper<ztIXFldCollection, ZTIFldCollection, false> {
 public:
  NS_DECL_ZTIXFLDCOLLECTION
};

#endif  // BRIDGE_FINDCOMMON_ZTFLDCOLLECTION_H_
