// ztIndexScorerLevel: the index-scorer level that ztIndexScorer and ztPertinenceScorer share.
#ifndef BRIDGE_FINDFEINDEX_ZTINDEXSCORERLEVEL_H_
#define BRIDGE_FINDFEINDEX_ZTINDEXSCORERLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTCursorScorer.h"
#include "frontends/index/ZTIIndexScorer.h"

// Unlike the other levels, this one takes kCreates and hands it on to ztWrapper. That lets
// ztIndexScorer (false) and ztPertinenceScorer (true) share these methods while differing in that
// argument.
template <class Interface, class Engine, bool kCreates>
class ztIndexScorerLevel : public ztWrapper<Interface, Engine, kCreates> {
 public:
  nsresult Init(PRUint32 documents) override {
    return this->Call(&ZTIIndexScorer::Init, documents);
  }
  // All four numbers pass unchanged to AddScore. Init's document count is likewise left to the
  // engine to check.
  nsresult AddScore(PRUint32 rank, PRUint32 document, PRUint32 structure,
                    PRUint32 occurrences) override {
    return this->Call(&ZTIIndexScorer::AddScore, rank, document, structure, occurrences);
  }
  nsresult GetCursorScorer(ztIXCursorScorer** scorer) override {
    return this->Call(&ZTIIndexScorer::GetCursorScorer, scorer);
  }
  ZT_INLINE_LEVEL_ACCESSORS(IndexScorer, ZTIIndexScorer)
};

#endif  // BRIDGE_FINDFEINDEX_ZTINDEXSCORERLEVEL_H_
