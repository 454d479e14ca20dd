// ztCursorComparatorLevel: the cursor-comparator level that ztCursorComparator and
// ztCCRecordWrapper share.
#ifndef BRIDGE_FINDCOMMON_ZTCURSORCOMPARATORLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTCURSORCOMPARATORLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTICursorComparator.h"

// Interface is the interface whose methods are overridden here and Engine is the wrapped object
// type; kCreates goes unchanged to ztWrapper.
template <class Interface, class Engine, bool kCreates>
class ztCursorComparatorLevel : public ztWrapper<Interface, Engine, kCreates> {
 public:
  nsresult CompareRanks(PRUint32 first, PRUint32 second, PRInt32* result) override {
    // this-> is needed because Call is a member of a dependent base class, so an unqualified name
    // would not be found.
    return this->Call(&ZTICursorComparator::CompareRanks, first, second, result);
  }
  nsresult SetSortingOrder(PRInt32 order) override {
    return this->Call(&ZTICursorComparator::SetSortingOrder, order);
  }
  ZT_INLINE_LEVEL_ACCESSORS(CursorComparator, ZTICursorComparator)
};

#endif  // BRIDGE_FINDCOMMON_ZTCURSORCOMPARATORLEVEL_H_
