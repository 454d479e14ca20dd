/*
 * Merges cursors of record numbers into one result array that the mux owns until
 * RetrieveDataWithAncillary hands it over. MuxCursors takes a set union: a few array-form values
 * are concatenated, sorted and deduplicated, and otherwise a clone of the first cursor is
 * OR-merged in bitmap form. MuxCursorsWithAncillary runs a k-way merge: Open borrows each input's
 * array, Insert keeps a waiting list of inputs ordered by their current value, and the loop
 * outputs the smallest, lets a callback fill that value's ancillary block, then refills from the
 * same input. FreeSources releases the per-input arrays and FreeResult releases the result.
 */
#include "find/ZTMux.h"

#include <algorithm>
#include <cstring>

#include "core/ZTErrors.h"
#include "core/ztStopFlag.h"
#include "find/ZTCursor.h"
#include "find/ZTICursorComparator.h"
#include "find/ZTIMuxAncillaryCallback.h"
#include "find/detail/ztAlloc.h"
#include "find/detail/ztOrder.h"

namespace {

// Turns a set stop flag into ZT_E_STOPPED tagged with the calling method; callers check it between
// inputs and between outputs.
int Stopped(const int* piStop, const char* where) {
  if (ztStopRequested(piStop)) return ZTError(ZT_E_STOPPED, "[ZTMux::%s] stopped", where);
  return ZT_OK;
}

int NoMemory(const char* where) {
  return ZTError(ZT_E_NOMEM, "[ZTMux::%s] Cannot allocate memory", where);
}

int MissingArray(const char* where) {
  return ZTError(ZT_E_FAILED, "[ZTMux::%s] a cursor has a count but no array", where);
}

// Unions of at most this many values from cursors in array form are sorted, not made into a
// bitmap spanning the largest value.
const PRUint32 kSortedUnionLimit = 4096;

// The values of the cursors, all in array form, when they are few; else 0 (with *pbFew false).
PRUint32 FewValues(ZTCursor** cursors, PRUint32 n, bool* pbFew) {
  // A cursor that is null, has no cursor form, or also holds a bitmap sends the union to the
  // bitmap path. The total is checked after each cursor, so counts 3000 and 2000 stop at 5000 and
  // return 0.
  PRUint32 total = 0;
  *pbFew = false;
  for (PRUint32 i = 0; i < n; ++i) {
    if (!cursors[i] || !cursors[i]->HasCursorForm() || cursors[i]->HasBitmapForm()) return 0;
    total += cursors[i]->GetCount();
    if (total > kSortedUnionLimit) return 0;
  }
  *pbFew = true;
  return total;
}

}  // namespace

ZTMux::ZTMux()
    : m_uSources(0),
      m_ppuSources(nullptr),
      m_puCounts(nullptr),
      m_puPositions(nullptr),
      m_puCurrent(nullptr),
      m_puWaiting(nullptr),
      m_uWaiting(0),
      m_piFlags(nullptr),
      m_uCount(0),
      m_puItems(nullptr),
      m_pAncillary(nullptr) {}

ZTMux::~ZTMux() {
  FreeSources();
  FreeResult();
}

void ZTMux::FreeSources() {
  ztFree(m_ppuSources);
  ztFree(m_puCounts);
  ztFree(m_puPositions);
  ztFree(m_puCurrent);
  ztFree(m_puWaiting);
  ztFree(m_piFlags);
  m_uSources = m_uWaiting = 0;
}

void ZTMux::FreeResult() {
  ztFree(m_puItems);
  ztFree(m_pAncillary);
  m_uCount = 0;
}

int ZTMux::MuxCursors(ZTCursor** cursors, PRUint32 n, int* piStop) {
  // With n of zero this returns at once and leaves any earlier result in place; otherwise the
  // previous result is freed before the new union is built.
  if (n == 0) return ZT_OK;
  if (!cursors || !cursors[0]) return ZTError(ZT_E_INVALID, "[ZTMux::MuxCursors] null cursor");
  FreeResult();
  bool few = false;
  const PRUint32 total = FewValues(cursors, n, &few);
  if (few) {
    const int stopped = Stopped(piStop, "MuxCursors");
    return stopped == ZT_OK ? SortedUnion(cursors, n, total) : stopped;
  }
  ZTCursor* merged = nullptr;
  // Cloning leaves the caller's first cursor unchanged. Its bitmap form lets each later cursor be
  // OR-merged, and the cursor form computed afterwards gives the array copied into m_puItems.
  int rc = cursors[0]->Clone(&merged);
  if (rc == ZT_OK) rc = merged->ComputeBitmapForm();
  if (rc == ZT_OK) rc = Stopped(piStop, "MuxCursors");
  for (PRUint32 i = 1; rc == ZT_OK && i < n; ++i) {
    rc = cursors[i] ? merged->Merge(cursors[i], ztfOr)
                    : ZTError(ZT_E_INVALID, "[ZTMux::MuxCursors] null cursor %u", i);
    if (rc == ZT_OK) rc = Stopped(piStop, "MuxCursors");
  }
  if (rc == ZT_OK) rc = merged->ComputeCursorForm();
  if (rc == ZT_OK) rc = AllocResult(merged->GetCount(), 0);
  if (rc == ZT_OK) {
    m_uCount = merged->GetCount();
    if (m_uCount) memcpy(m_puItems, merged->GetArray(), m_uCount * sizeof(PRUint32));
  }
  ztRelease(merged);
  return rc;
}

// The ascending union of a few values, as the bitmap union gives it.
int ZTMux::SortedUnion(ZTCursor** cursors, PRUint32 n, PRUint32 total) {
  int rc = AllocResult(total, 0);
  if (rc != ZT_OK) return rc;
  for (PRUint32 i = 0; i < n; ++i) {
    const PRUint32 count = cursors[i]->GetCount();
    if (count && !cursors[i]->GetArray()) {
      FreeResult();
      return MissingArray("MuxCursors");
    }
    if (count) memcpy(m_puItems + m_uCount, cursors[i]->GetArray(), count * sizeof(PRUint32));
    m_uCount += count;
  }
  // Example: inputs {3,7} and {5,7} concatenate to 3,7,5,7, sort to 3,5,7,7, and unique leaves
  // 3,5,7 with m_uCount 3; the buffer keeps its capacity of total.
  std::sort(m_puItems, m_puItems + m_uCount);
  m_uCount = static_cast<PRUint32>(std::unique(m_puItems, m_puItems + m_uCount) - m_puItems);
  return ZT_OK;
}

// Sets m_uCount to 0 but does not free an earlier result, so callers call FreeResult first. The
// ancillary buffer holds capacity blocks of ancillarySize bytes and is null when that size is 0.
int ZTMux::AllocResult(PRUint32 capacity, PRUint32 ancillarySize) {
  m_uCount = 0;
  m_puItems = ztAllocOf<PRUint32>(capacity);
  m_pAncillary =
      ancillarySize ? static_cast<PRUint8*>(ztAllocArray(capacity, ancillarySize)) : nullptr;
  if (!m_puItems || (ancillarySize && !m_pAncillary)) {
    FreeResult();
    return NoMemory("MuxCursorsWithAncillary");
  }
  return ZT_OK;
}

int ZTMux::MuxCursorsWithAncillary(ZTCursor** cursors, PRUint32 n, PRUint32 ancillarySize,
                                   ZTIMuxAncillaryCallback* callback,
                                   ZTICursorComparator* comparator, int* piStop) {
  FreeSources();
  FreeResult();
  if (n == 0) return ZT_OK;
  if (!cursors) return ZTError(ZT_E_INVALID, "[ZTMux::MuxCursorsWithAncillary] null list");
  if (n == 1) return PassThrough(cursors[0], ancillarySize, callback);
  PRUint32 capacity = 0;
  int rc = Open(cursors, n, &capacity);
  if (rc == ZT_OK) rc = AllocResult(capacity, ancillarySize);
  // Seeds the waiting list with the first value of each non-empty input.
  for (PRUint32 i = 0; rc == ZT_OK && i < n; ++i) {
    if (m_puCounts[i] > 0) {
      rc = comparator ? InsertIndexWithComparator(i, comparator) : InsertIndexWithoutComparator(i);
    }
    if (rc == ZT_OK) rc = Stopped(piStop, "MuxCursorsWithAncillary");
  }
  // The waiting list is kept in descending order, so its last entry is the input with the smallest
  // current value. Popping it emits values in ascending (or comparator) order, and the popped
  // input is reinserted with its next value until it runs out.
  while (rc == ZT_OK && m_uWaiting > 0) {
    if ((rc = Stopped(piStop, "MuxCursorsWithAncillary")) != ZT_OK) break;
    const PRUint32 r = m_puWaiting[--m_uWaiting];
    if ((rc = Output(r, ancillarySize, callback)) != ZT_OK) break;
    if (m_puPositions[r] < m_puCounts[r]) {
      rc = comparator ? InsertIndexWithComparator(r, comparator) : InsertIndexWithoutComparator(r);
    }
  }
  return rc;
}

int ZTMux::PassThrough(ZTCursor* cursor, PRUint32 ancillarySize,
                       ZTIMuxAncillaryCallback* callback) {
  if (!cursor) return ZTError(ZT_E_INVALID, "[ZTMux::MuxCursorsWithAncillary] null cursor");
  int rc = cursor->ComputeCursorForm();
  const PRUint32 count = cursor->GetCount();
  if (rc != ZT_OK || count == 0) return rc;
  if ((rc = AllocResult(count, ancillarySize)) != ZT_OK) return rc;
  if (!cursor->GetArray()) return MissingArray("MuxCursorsWithAncillary");
  memcpy(m_puItems, cursor->GetArray(), count * sizeof(PRUint32));
  m_uCount = count;
  if (ancillarySize == 0 || !callback) return ZT_OK;
  // The callback gets the output index k as the position and one flag set to 1, since the single
  // input holds every value.
  const int flag = 1;
  for (PRUint32 k = 0; k < count; ++k) {
    rc = callback->Compute(m_puItems[k], &k, &flag, m_pAncillary + k * ancillarySize);
    if (rc != ZT_OK) return rc;
  }
  return ZT_OK;
}

int ZTMux::Open(ZTCursor** cursors, PRUint32 n, PRUint32* puCapacity) {
  // Each input has at most one entry waiting, so n slots suffice for m_puWaiting; calloc starts
  // every position at 0. When a later check fails, the arrays stay allocated until FreeSources or
  // the destructor.
  m_ppuSources = ztCallocOf<const PRUint32*>(n);
  m_puCounts = ztCallocOf<PRUint32>(n);
  m_puPositions = ztCallocOf<PRUint32>(n);
  m_puCurrent = ztCallocOf<PRUint32>(n);
  m_puWaiting = ztAllocOf<PRUint32>(n);
  m_piFlags = ztCallocOf<int>(n);
  if (!m_ppuSources || !m_puCounts || !m_puPositions || !m_puCurrent || !m_puWaiting ||
      !m_piFlags) {
    FreeSources();
    return NoMemory("MuxCursorsWithAncillary");
  }
  m_uSources = n;
  PRUint32 capacity = 0;
  for (PRUint32 i = 0; i < n; ++i) {
    if (!cursors[i]) return ZTError(ZT_E_INVALID, "[ZTMux::MuxCursorsWithAncillary] null cursor");
    const int rc = cursors[i]->ComputeCursorForm();
    if (rc != ZT_OK) return rc;
    m_ppuSources[i] = cursors[i]->GetArray();
    m_puCounts[i] = cursors[i]->GetCount();
    if (m_puCounts[i] && !m_ppuSources[i]) return MissingArray("MuxCursorsWithAncillary");
    // Guards the 32-bit sum: counts that would pass PR_UINT32_MAX are reported as out of memory
    // instead of wrapping.
    if (m_puCounts[i] > PR_UINT32_MAX - capacity) return NoMemory("MuxCursorsWithAncillary");
    capacity += m_puCounts[i];
  }
  *puCapacity = capacity;
  return ZT_OK;
}

int ZTMux::Output(PRUint32 input, PRUint32 ancillarySize, ZTIMuxAncillaryCallback* callback) {
  // The value is written before the callback runs, but m_uCount grows only when the callback
  // succeeds. Flags mark each input whose current value equals the output value, and m_puPositions
  // holds, per input, the index just past its current value.
  const PRUint32 m = m_uCount;
  const PRUint32 value = m_puCurrent[input];
  m_puItems[m] = value;
  if (ancillarySize > 0 && callback) {
    for (PRUint32 i = 0; i < m_uSources; ++i) m_piFlags[i] = m_puCurrent[i] == value;
    const int rc = callback->Compute(value, m_puPositions, m_piFlags,
                                     m_pAncillary + static_cast<size_t>(m) * ancillarySize);
    if (rc != ZT_OK) return rc;
  }
  m_uCount = m + 1;
  return ZT_OK;
}

template <class Cmp>
int ZTMux::Insert(PRUint32 r, Cmp cmp) {
  if (r >= m_uSources || m_puPositions[r] >= m_puCounts[r]) {
    return ZTError(ZT_E_INVALID, "[ZTMux::InsertIndex] input %u has no value left", r);
  }
  // Takes the input's next value and advances its position. Entries before lo are greater than v
  // and entries from hi on are not; 64-bit bounds let lo start at -1. Example: waiting currents
  // 9,5,2 and v 4 give m 1 (5 > 4, lo 1), then m 2 (2 < 4, hi 2), so r is inserted at index 2:
  // 9,5,4,2.
  PRUint32 v = m_puCurrent[r] = m_ppuSources[r][m_puPositions[r]++];
  PRInt64 lo = -1, hi = m_uWaiting;
  while (lo + 1 < hi) {
    const PRInt64 m = (lo + hi) / 2;
    int result = 0;
    const int rc = cmp(m_puCurrent[m_puWaiting[m]], v, &result);
    if (rc != ZT_OK) return rc;
    if (result > 0) {
      lo = m;
    } else if (result < 0) {
      hi = m;
    } else {  // v is already waiting: skip it
      // An equal value is already waiting, so this input moves on to its next value, or drops out
      // without joining when it has none, keeping the duplicate as its current value. For inputs
      // ordered without repeats the next value comes later, so the search restarts bounded by m +
      // 1: with 9,5,2 waiting and r's 5 replaced by 7, r is inserted at index 1.
      if (m_puPositions[r] >= m_puCounts[r]) return ZT_OK;
      v = m_puCurrent[r] = m_ppuSources[r][m_puPositions[r]++];
      lo = -1;
      hi = m + 1;
    }
  }
  memmove(m_puWaiting + hi + 1, m_puWaiting + hi, (m_uWaiting - hi) * sizeof(PRUint32));
  m_puWaiting[hi] = r;
  ++m_uWaiting;
  return ZT_OK;
}

int ZTMux::InsertIndexWithComparator(PRUint32 input, ZTICursorComparator* comparator) {
  if (!comparator) return InsertIndexWithoutComparator(input);
  // Calls CompareRanks directly, so the comparator's sorting order, which only Compare applies,
  // does not enter the merge.
  return Insert(input, [comparator](PRUint32 w, PRUint32 v, int* piResult) {
    return comparator->CompareRanks(w, v, piResult);
  });
}

int ZTMux::InsertIndexWithoutComparator(PRUint32 input) {
  return Insert(input, [](PRUint32 w, PRUint32 v, int* piResult) {
    *piResult = ztCompare3(w, v);
    return ZT_OK;
  });
}

int ZTMux::RetrieveDataWithAncillary(PRUint32* puCount, PRUint32** ppuItems, void** ppAncillary) {
  if (!puCount || !ppuItems) {
    return ZTError(ZT_E_INVALID, "[ZTMux::RetrieveDataWithAncillary] null out-pointer");
  }
  if (m_uCount != 0 && !m_puItems) {
    return ZTError(ZT_E_FAILED, "[ZTMux::RetrieveDataWithAncillary] a count and no items");
  }
  *puCount = m_uCount;
  *ppuItems = m_puItems;
  // Nulling the fields before FreeResult hands ownership to the caller. When ppAncillary is null,
  // the ancillary buffer is freed here instead, and the mux ends empty with a count of 0.
  m_puItems = nullptr;
  if (ppAncillary) {
    *ppAncillary = m_pAncillary;
    m_pAncillary = nullptr;
  }
  FreeResult();
  return ZT_OK;
}
