// The interface levels through which component arguments give their engine objects, and the
// engine enumerations that cross as integers.
#ifndef BRIDGE_COMMON_ZTLEVELS_H_
#define BRIDGE_COMMON_ZTLEVELS_H_

#include "bridge/common/ztCall.h"
#include "bridge/interfaces/ztIXBinary.h"
#include "bridge/interfaces/ztIXFind.h"
#include "bridge/interfaces/ztIXIndex.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "find/ztfTypes.h"

ZT_LEVEL(Binary, ZTBinary);
ZT_LEVEL(StringSimplifier, ztIStringSimplifier);
ZT_LEVEL(RecordSet, ZTIRecordSet);
ZT_LEVEL(Record, ZTIRecord);
ZT_LEVEL(Field, ZTIField);
ZT_LEVEL(Cursor, ZTCursor);
ZT_LEVEL(CursorComparator, ZTICursorComparator);
ZT_LEVEL(CursorFilter, ZTICursorFilter);
ZT_LEVEL(RecordComparator, ZTIRecordComparator);
ZT_LEVEL(RecordFilter, ZTIRecordFilter);
ZT_LEVEL(IndexScorer, ZTIIndexScorer);

template <>
struct ztEnumLimit<ztfLookupMode> {
  static constexpr PRInt32 kMax = ztfLookupEqualOrAfter;
};
template <>
struct ztEnumLimit<ztfOperator> {
  static constexpr PRInt32 kMax = ztfAppend;
};

#endif  // BRIDGE_COMMON_ZTLEVELS_H_
