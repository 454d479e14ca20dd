/*
 * Keeps one 32-bit score per element of a record cursor, all unsigned or all signed, plus a second
 * view of the same records ordered by score. Init allocates zeroed scores and fixes their kind,
 * and the Set and Add calls fill them by element index. SetUnsortedCursor then attaches a cursor
 * with exactly as many elements and builds the sorted cursor and a sorted copy of the scores. That
 * copy is taken at that moment, so scores changed later are absent from it until SetUnsortedCursor
 * runs again. MuxCursorScorer replaces the whole scorer with the union of several scorers' cursors
 * and their combined scores.
 */
#include "find/ZTCursorScorer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/ZTErrors.h"
#include "core/ztRadixSort.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorerWrapper.h"
#include "find/ZTMux.h"
#include "find/detail/ztAlloc.h"
#include "find/ztRefAssign.h"

ZT_DEFINE_ZTIID(ZTCursorScorer, ZTRefCount,
                {0xc946880f, 0xaeb2, 0x4994, {0x94, 0x86, 0x3f, 0x17, 0xc0, 0x9f, 0x7d, 0x1e}})

ZTCursorScorer::ZTCursorScorer()
    : m_uSize(0),
      m_bSigned(0),
      m_pUnsortedCursor(nullptr),
      m_pSortedCursor(nullptr),
      m_puScores(nullptr),
      m_puSortedScores(nullptr),
      m_piScores(nullptr),
      m_piSortedScores(nullptr) {}

ZTCursorScorer::~ZTCursorScorer() {
  Clear();
}

// Frees both cursors and the sorted score copies but not the scores themselves, so scores set
// before a SetUnsortedCursor call survive it.
void ZTCursorScorer::DropSorted() {
  ztRelease(m_pUnsortedCursor);
  ztRelease(m_pSortedCursor);
  ztFree(m_puSortedScores);
  ztFree(m_piSortedScores);
}

void ZTCursorScorer::Clear() {
  DropSorted();
  ztFree(m_puScores);
  ztFree(m_piScores);
  m_uSize = 0;
}

// The score array of the scorer's kind, seen as 32-bit words.
PRUint32* ZTCursorScorer::ScoresOfKind(int bSigned) {
  return bSigned ? reinterpret_cast<PRUint32*>(m_piScores) : m_puScores;
}

// Previous scores and cursors go first. The scores come zeroed in one array of n words, stored in
// the signed or unsigned field by kind; with n of 0 nothing is allocated and every later index
// check fails.
int ZTCursorScorer::Init(PRUint32 n, int bSigned) {
  Clear();
  // The kind is reset while allocating, so a failed allocation leaves an empty unsigned scorer.
  m_bSigned = 0;
  if (n > 0) {
    PRUint32* scores = ztCallocOf<PRUint32>(n);
    if (!scores) return ZTError(ZT_E_NOMEM, "[ZTCursorScorer::Init] Cannot allocate %u scores", n);
    if (bSigned) {
      m_piScores = reinterpret_cast<PRInt32*>(scores);
    } else {
      m_puScores = scores;
    }
  }
  m_uSize = n;
  m_bSigned = bSigned ? 1 : 0;
  return ZT_OK;
}

int ZTCursorScorer::CheckIndex(PRUint32 index, int bSigned, const char* where) const {
  // bSigned is compared with the stored 0 or 1, so callers pass exactly 0 or 1.
  if (m_uSize == 0 || m_bSigned != bSigned || index >= m_uSize) {
    return ZTError(ZT_E_FAILED, "[ZTCursorScorer::%s] no score %u in this scorer", where, index);
  }
  return ZT_OK;
}

int ZTCursorScorer::SetUnsignedScore(PRUint32 index, PRUint32 value) {
  const int rc = CheckIndex(index, 0, "SetUnsignedScore");
  if (rc == ZT_OK) m_puScores[index] = value;
  return rc;
}

int ZTCursorScorer::AddToUnsignedScore(PRUint32 index, PRUint32 amount) {
  const int rc = CheckIndex(index, 0, "AddToUnsignedScore");
  if (rc == ZT_OK) m_puScores[index] += amount;
  return rc;
}

int ZTCursorScorer::SetSignedScore(PRUint32 index, PRInt32 value) {
  const int rc = CheckIndex(index, 1, "SetSignedScore");
  if (rc == ZT_OK) m_piScores[index] = value;
  return rc;
}

int ZTCursorScorer::AddToSignedScore(PRUint32 index, PRInt32 amount) {
  const int rc = CheckIndex(index, 1, "AddToSignedScore");
  if (rc == ZT_OK) {  // wraps modulo 2^32 like the unsigned scores
    m_piScores[index] = static_cast<PRInt32>(static_cast<PRUint32>(m_piScores[index]) +
                                             static_cast<PRUint32>(amount));
  }
  return rc;
}

int ZTCursorScorer::SetUnsortedCursor(ZTCursor* cursor) {
  if (cursor) cursor->AddRef();  // it may be the unsorted cursor released below
  // The old sorted state goes before any check, so a failing call leaves the scores but no cursor.
  DropSorted();
  int rc = cursor ? cursor->ComputeCursorForm()
                  : ZTError(ZT_E_INVALID, "[ZTCursorScorer::SetUnsortedCursor] null cursor");
  // Score k belongs to element k of the cursor's array, so the counts must match.
  if (rc == ZT_OK && cursor->GetCount() != m_uSize) {
    rc = ZTError(ZT_E_INVALID, "[ZTCursorScorer::SetUnsortedCursor] %u elements for %u scores",
                 cursor->GetCount(), m_uSize);
  }
  if (rc == ZT_OK) rc = BuildSorted(cursor);
  // Balances the reference taken at the top, on every path.
  ztRelease(cursor);
  return rc;
}

namespace {

// The sort key of a scored record: ascending keys put the highest score first and equal
// scores by record number. Signed scores are moved into unsigned order first.
PRUint64 SortKey(PRUint32 record, PRUint32 score, bool bSigned) {
  // Flipping the sign bit maps signed order onto unsigned order: -1 becomes 0x7FFFFFFF and 0
  // becomes 0x80000000. Complementing the high word puts larger scores first: for scores 9 and 5,
  // ~9 < ~5, so 9 sorts first; equal scores then order by the record in the low word.
  const PRUint32 order = bSigned ? score ^ 0x80000000u : score;
  return (static_cast<PRUint64>(~order) << 32) | record;
}

}  // namespace

int ZTCursorScorer::BuildSorted(ZTCursor* cursor) {
  const PRUint32 n = m_uSize;
  PRUint32* sortedScores = n ? ztAllocOf<PRUint32>(n) : nullptr;
  // The first n keys are sorted and the next n are the radix sort's scratch. Above half the 32-bit
  // range, 2n would overflow, so room stays 0 and the missing array is reported as out of memory.
  const PRUint32 room = n <= PR_UINT32_MAX / 2 ? 2 * n : 0;  // the keys and the sort's scratch
  PRUint64* keys = room ? ztAllocOf<PRUint64>(room) : nullptr;
  ZTCursor* sorted = nullptr;
  int rc = ZT_OK;
  if (n > 0 && (!sortedScores || !keys)) {
    rc = ZTError(ZT_E_NOMEM, "[ZTCursorScorer::SetUnsortedCursor] Cannot allocate memory");
  }
  // With n of 0 nothing is read, so an empty cursor needs no array.
  if (rc == ZT_OK && n > 0 && !cursor->GetArray()) {
    rc = ZTError(ZT_E_FAILED, "[ZTCursorScorer::SetUnsortedCursor] cursor without array");
  }
  if (rc == ZT_OK) rc = ZTCursor::_CreateInstance(n, nullptr, &sorted);
  if (rc != ZT_OK) {
    ztFree(sortedScores);
    ztFree(keys);
    return rc;
  }
  const PRUint32* records = cursor->GetArray();
  const PRUint32* scores = ScoresOfKind(m_bSigned);
  const bool bSigned = m_bSigned;
  // The radix sort is stable, so records already ascending keep their order when only the four
  // high bytes are sorted on.
  bool ascending = true;
  for (PRUint32 k = 0; k < n; ++k) {
    keys[k] = SortKey(records[k], scores[k], bSigned);
    ascending = ascending && (k == 0 || records[k - 1] <= records[k]);
  }
  // Records listed ascending (the usual case) need ordering by score only.
  ztRadixSort(keys, keys + n, n, ascending ? 4 : 0, [](PRUint64 key) { return key; });
  // Decoding reverses SortKey: the low word is the record, and the complemented high word,
  // unflipped for signed scores, is the score.
  PRUint32* out = sorted->BeginDirectWrite();
  for (PRUint32 k = 0; k < n; ++k) {
    out[k] = static_cast<PRUint32>(keys[k]);
    const PRUint32 order = ~static_cast<PRUint32>(keys[k] >> 32);
    sortedScores[k] = bSigned ? order ^ 0x80000000u : order;
  }
  sorted->EndDirectWrite();
  ztFree(keys);
  // The sorted copy goes to the field of the scorer's kind, as ScoresOfKind reads it.
  if (m_bSigned) {
    m_piSortedScores = reinterpret_cast<PRInt32*>(sortedScores);
  } else {
    m_puSortedScores = sortedScores;
  }
  // Cursors are stored only on success; the sorted cursor keeps the reference _CreateInstance gave
  // it.
  ztAssignRef(m_pUnsortedCursor, cursor);
  m_pSortedCursor = sorted;
  return ZT_OK;
}

int ZTCursorScorer::GetSize(PRUint32* puSize) const {
  if (!puSize) return ZTError(ZT_E_INVALID, "[ZTCursorScorer::GetSize] null out-pointer");
  *puSize = m_uSize;
  return ZT_OK;
}

int ZTCursorScorer::GetCursor(int bSorted, ZTCursor** ppCursor) {
  if (!ppCursor) return ZTError(ZT_E_INVALID, "[ZTCursorScorer::GetCursor] null out-pointer");
  ztHandOutRef(bSorted ? m_pSortedCursor : m_pUnsortedCursor, ppCursor);
  return ZT_OK;
}

// The pointer shares the scorer's array: Init and Clear free the unsorted scores, and the next
// SetUnsortedCursor also frees the sorted ones.
int ZTCursorScorer::GetSharedUnsignedScores(int bSorted, const PRUint32** ppuScores) const {
  if (!ppuScores || m_bSigned) {
    return ZTError(ZT_E_INVALID,
                   "[ZTCursorScorer::GetSharedUnsignedScores] not an unsigned scorer");
  }
  *ppuScores = bSorted ? m_puSortedScores : m_puScores;
  return ZT_OK;
}

int ZTCursorScorer::GetSharedSignedScores(int bSorted, const PRInt32** ppiScores) const {
  if (!ppiScores || !m_bSigned) {
    return ZTError(ZT_E_INVALID, "[ZTCursorScorer::GetSharedSignedScores] not a signed scorer");
  }
  *ppiScores = bSorted ? m_piSortedScores : m_piScores;
  return ZT_OK;
}

// Borrows each scorer's unsorted cursor without adding a reference; the array is the caller's to
// free. One null scorer, or one without a cursor, fails the whole call.
int ZTCursorScorer::CollectCursors(ZTCursorScorer** scorers, PRUint32 n, ZTCursor*** pppCursors) {
  ZTCursor** cursors = ztAllocOf<ZTCursor*>(n);
  if (!cursors)
    return ZTError(ZT_E_NOMEM, "[ZTCursorScorer::MuxCursorScorer] Cannot allocate memory");
  for (PRUint32 i = 0; i < n; ++i) {
    cursors[i] = scorers[i] ? scorers[i]->m_pUnsortedCursor : nullptr;
    if (!cursors[i]) {
      ztFree(cursors);
      return ZTError(ZT_E_INVALID, "[ZTCursorScorer::MuxCursorScorer] scorer %u has no cursor", i);
    }
  }
  *pppCursors = cursors;
  return ZT_OK;
}

int ZTCursorScorer::MuxCursorScorer(ZTCursorScorer** scorers, PRUint32 n,
                                    ZTIMuxCursorScorer* computer, int* piStop) {
  // With no scorers, this scorer stays as it was.
  if (n == 0) return ZT_OK;
  if (!scorers || !scorers[0] || !computer) {
    return ZTError(ZT_E_INVALID, "[ZTCursorScorer::MuxCursorScorer] null argument");
  }
  ZTCursor** cursors = nullptr;
  int rc = CollectCursors(scorers, n, &cursors);
  if (rc != ZT_OK) return rc;
  ZTMux mux;
  ZTCursorScorerWrapper wrapper(computer);
  // Each record of the union carries one 32-bit ancillary value, combined through the wrapper
  // around computer.
  rc = mux.MuxCursorsWithAncillary(cursors, n, sizeof(PRUint32), &wrapper, nullptr, piStop);
  ztFree(cursors);
  PRUint32 count = 0;
  PRUint32* items = nullptr;
  void* merged = nullptr;
  if (rc == ZT_OK) rc = mux.RetrieveDataWithAncillary(&count, &items, &merged);
  if (rc != ZT_OK) return rc;
  // The kind comes from the first scorer, and the merged values, one word per item, become the new
  // scores.
  if ((rc = Init(count, scorers[0]->m_bSigned)) == ZT_OK && count > 0) {
    memcpy(ScoresOfKind(m_bSigned), merged, count * sizeof(PRUint32));
  }
  ZTCursor* cursor = nullptr;
  // The merged records become the unsorted cursor, which builds the sorted view; the arrays
  // retrieved from the mux are freed here on every path.
  if (rc == ZT_OK) rc = ZTCursor::_CreateInstance(count, items, &cursor);
  if (rc == ZT_OK) rc = SetUnsortedCursor(cursor);
  ztRelease(cursor);
  ztFree(items);
  ztFree(merged);
  return rc;
}
