/*
 * Forwards AddComparator to the wrapped ZTRecordComparatorChain; comparison itself comes from the
 * shared record-comparator level.
 */
#include "bridge/findcommon/ztRecordComparatorChain.h"

ZT_LEVEL_ACCESSORS(ztRecordComparatorChain, RecordComparatorChain, ZTRecordComparatorChain)

nsresult ztRecordComparatorChain::AddComparator(ztIXRecordComparator* comparator) {
  return Call(&ZTRecordComparatorChain::AddComparator, comparator);
}
