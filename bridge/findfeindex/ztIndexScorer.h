// ztIndexScorer: any scorer of index results.
#ifndef BRIDGE_FINDFEINDEX_ZTINDEXSCORER_H_
#define BRIDGE_FINDFEINDEX_ZTINDEXSCORER_H_

#include "bridge/findfeindex/ztIndexScorerLevel.h"

class ztIndexScorer final : public ztIndexScorerLevel<ztIXIndexScorer, ZTIIndexScorer, false> {};

#endif  // BRIDGE_FINDFEINDEX_ZTINDEXSCORER_H_
