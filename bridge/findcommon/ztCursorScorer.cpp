#include "bridge/findcommon/ztCursorScorer.h"

ZT_LEVEL_ACCESSORS(ztCursorScorer, CursorScorer, ZTCursorScorer)

namespace {

// Score index of the shared array that shared gives for which (sorted or not): 2 while the
// scorer has no such array (before Init, after Init with 0, sorted scores not yet made),
// 1 for an index not below the scorer's count.
template <class T>
int ReadScore(ZTCursorScorer* scorer, int (ZTCursorScorer::*shared)(int, const T**) const,
              PRInt32 which, PRUint32 index, T* score) {
  const T* scores = nullptr;
  PRUint32 count = 0;
  int rc = (scorer->*shared)(which, &scores);
  if (rc == 0) rc = scorer->GetSize(&count);
  if (rc) return rc;
  if (!scores) return 2;
  if (index >= count) return 1;
  *score = scores[index];
  return 0;
}

}  // namespace

nsresult ztCursorScorer::Init(PRUint32 count, PRInt32 isSigned) {
  return Call(&ZTCursorScorer::Init, count, isSigned);
}

nsresult ztCursorScorer::SetUnsortedCursor(ztIXCursor* cursor) {
  return Call(&ZTCursorScorer::SetUnsortedCursor, cursor);
}

nsresult ztCursorScorer::GetCursor(PRInt32 which, ztIXCursor** cursor) {
  return Call(&ZTCursorScorer::GetCursor, which, cursor);
}

nsresult ztCursorScorer::GetUnsignedScore(PRInt32 which, PRUint32 index, PRUint32* score) {
  return Call(
      [](ZTCursorScorer* scorer, PRInt32 w, PRUint32 i, PRUint32* out) {
        return ReadScore(scorer, &ZTCursorScorer::GetSharedUnsignedScores, w, i, out);
      },
      which, index, score);
}

// A signed scorer's scores come from its signed array (the unsigned one refuses it).
nsresult ztCursorScorer::GetSignedScore(PRInt32 which, PRUint32 index, PRInt32* score) {
  return Call(
      [](ZTCursorScorer* scorer, PRInt32 w, PRUint32 i, PRInt32* out) {
        return ReadScore(scorer, &ZTCursorScorer::GetSharedSignedScores, w, i, out);
      },
      which, index, score);
}

nsresult ztCursorScorer::SetUnsignedScore(PRUint32 index, PRUint32 score) {
  return Call(&ZTCursorScorer::SetUnsignedScore, index, score);
}

nsresult ztCursorScorer::SetSignedScore(PRUint32 index, PRInt32 score) {
  return Call(&ZTCursorScorer::SetSignedScore, index, score);
}

nsresult ztCursorScorer::AddToUnsignedScore(PRUint32 index, PRUint32 amount) {
  return Call(&ZTCursorScorer::AddToUnsignedScore, index, amount);
}

nsresult ztCursorScorer::AddToSignedScore(PRUint32 index, PRInt32 amount) {
  return Call(&ZTCursorScorer::AddToSignedScore, index, amount);
}
