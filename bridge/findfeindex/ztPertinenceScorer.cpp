#include "bridge/findfeindex/ztPertinenceScorer.h"

ZT_LEVEL_ACCESSORS(ztPertinenceScorer, PertinenceScorer, ZTPertinenceScorer)

namespace {
constexpr PRUint32 kElementaryScores = 8;
}

// Exactly eight scores, else NS_ERROR_INVALID_ARG and the scorer untouched.
nsresult ztPertinenceScorer::SetElementaryScores(PRUint32 count, const PRUint32* scores) {
  if (count != kElementaryScores || !scores) return NS_ERROR_INVALID_ARG;
  return Call(&ZTPertinenceScorer::SetElementaryScores, scores);
}
