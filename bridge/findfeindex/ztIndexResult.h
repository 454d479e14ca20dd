// ztIndexResult: the documents a query found and where its words are (ZTIndexResult).
#ifndef BRIDGE_FINDFEINDEX_ZTINDEXRESULT_H_
#define BRIDGE_FINDFEINDEX_ZTINDEXRESULT_H_

#include "bridge/common/ztWrapper.h"
#include "frontends/index/ZTIndexResult.h"

class ztIndexResult final : public ztWrapper<ztIXIndexResult, ZTIndexResult, false> {
 public:
  NS_DECL_ZTIXINDEXRESULT
};

#endif  // BRIDGE_FINDFEINDEX_ZTINDEXRESULT_H_
