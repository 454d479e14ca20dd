// ztRecordComparatorLevel: the record-comparator level that every record comparator
// component shares.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordComparator.h"
#include "find/ZTIRecordSet.h"

// Every method forwards to the matching ZTIRecordComparator member on the wrapped Engine, so Call
// must be able to apply those members to Engine.
template <class Interface, class Engine, bool kCreates>
class ztRecordComparatorLevel : public ztWrapper<Interface, Engine, kCreates> {
 public:
  // Both records arrive as interface pointers; CompareRecords on the engine writes its answer into
  // *result.
  nsresult CompareRecords(ztIXRecord* first, ztIXRecord* second, PRInt32* result) override {
    return this->Call(&ZTIRecordComparator::CompareRecords, first, second, result);
  }
  nsresult SetRecordSet(ztIXRecordSet* recordSet) override {
    return this->Call(&ZTIRecordComparator::SetRecordSet, recordSet);
  }
  nsresult GetRecordSet(ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordComparator::GetRecordSet, recordSet);
  }
  nsresult SetSortingOrder(PRInt32 order) override {
    return this->Call(&ZTIRecordComparator::SetSortingOrder, order);
  }
  // Inline accessors for the RecordComparator level, inherited by every record comparator built on
  // this template.
  ZT_INLINE_LEVEL_ACCESSORS(RecordComparator, ZTIRecordComparator)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDCOMPARATORLEVEL_H_
