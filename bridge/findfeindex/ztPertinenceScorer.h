// ztPertinenceScorer: scores documents by where and how often the query's words occur
// (ZTPertinenceScorer).
#ifndef BRIDGE_FINDFEINDEX_ZTPERTINENCESCORER_H_
#define BRIDGE_FINDFEINDEX_ZTPERTINENCESCORER_H_

#include "bridge/findfeindex/ztIndexScorerLevel.h"
#include "frontends/index/ZTPertinenceScorer.h"

class ztPertinenceScorer final
    : public ztIndexScorerLevel<ztIXPertinenceScorer, ZTPertinenceScorer, true> {
 public:
  NS_DECL_ZTIXPERTINENCESCORER
};

#endif  // BRIDGE_FINDFEINDEX_ZTPERTINENCESCORER_H_
