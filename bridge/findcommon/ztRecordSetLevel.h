// ztRecordSetLevel: the record-set level that ztRecordSet, ztXTable and ztCursorRecordSet
// share, each operation one call of the held ZTIRecordSet.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDSETLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTRECORDSETLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordComparator.h"
#include "find/ZTIRecordFilter.h"
#include "find/ZTIRecordSet.h"

// Every method forwards its arguments unchanged to the same-named ZTIRecordSet method through the
// base's Call, so the status and any out-parameter come from the engine. This level adds no state
// and no checks of its own. The members are named through ZTIRecordSet rather than Engine, so any
// Engine used with this level has to be usable as a ZTIRecordSet. The level passes false as
// ztWrapper's third argument, where the word lists, the index and the file system pass true.
template <class Interface, class Engine>
class ztRecordSetLevel : public ztWrapper<Interface, Engine, false> {
 public:
  nsresult GetCount(PRUint32* count) override { return this->Call(&ZTIRecordSet::GetCount, count); }
  nsresult GetRecord(PRUint32 index, ztIXRecord** record) override {
    return this->Call(&ZTIRecordSet::GetRecord, index, record);
  }
  nsresult GetFldCollection(ztIXFldCollection** collection) override {
    return this->Call(&ZTIRecordSet::GetFldCollection, collection);
  }
  // The three Lookup methods differ only in the key type: text, unsigned or signed. The mode and
  // the record index written to record pass through as given, so what they mean is up to the
  // engine.
  nsresult LookupText(const PRUnichar* text, PRInt32 mode, PRUint32* record) override {
    return this->Call(&ZTIRecordSet::LookupText, text, mode, record);
  }
  nsresult LookupUNum(PRUint32 value, PRInt32 mode, PRUint32* record) override {
    return this->Call(&ZTIRecordSet::LookupUNum, value, mode, record);
  }
  nsresult LookupSNum(PRInt32 value, PRInt32 mode, PRUint32* record) override {
    return this->Call(&ZTIRecordSet::LookupSNum, value, mode, record);
  }
  nsresult GetLookupField(ztIXField** field) override {
    return this->Call(&ZTIRecordSet::GetLookupField, field);
  }
  // first and count select the slice as given; any range check on them is left to the engine.
  nsresult GetSubRecordSet(PRUint32 first, PRUint32 count, ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordSet::GetSubRecordSet, first, count, recordSet);
  }
  nsresult ExtractCursor(ztIXField* field, PRUint32 first, PRUint32 count,
                         ztIXCursor** cursor) override {
    return this->Call(&ZTIRecordSet::ExtractCursor, field, first, count, cursor);
  }
  // Filter, Merge and Sort return only a status. Each ...ToNew variant takes the same arguments
  // plus a last out-parameter that receives a record set.
  nsresult Filter(ztIXRecordFilter* filter) override {
    return this->Call(&ZTIRecordSet::Filter, filter);
  }
  nsresult FilterToNew(ztIXRecordFilter* filter, ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordSet::FilterToNew, filter, recordSet);
  }
  // op and considerRank are plain integers handed to the engine; this wrapper gives them no
  // meaning and checks no range.
  nsresult Merge(ztIXRecordSet* other, PRInt32 op, ztIXRecordComparator* comparator,
                 PRInt32 considerRank) override {
    return this->Call(&ZTIRecordSet::Merge, other, op, comparator, considerRank);
  }
  nsresult MergeToNew(ztIXRecordSet* other, PRInt32 op, ztIXRecordComparator* comparator,
                      PRInt32 considerRank, ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordSet::MergeToNew, other, op, comparator, considerRank, recordSet);
  }
  nsresult Sort(ztIXRecordComparator* comparator, PRInt32 considerRank) override {
    return this->Call(&ZTIRecordSet::Sort, comparator, considerRank);
  }
  nsresult SortToNew(ztIXRecordComparator* comparator, PRInt32 considerRank,
                     ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordSet::SortToNew, comparator, considerRank, recordSet);
  }
  // Receives the RecordSet name and the ZTIRecordSet type, the same name-and-engine pairing that
  // every level in these files gives this macro.
  ZT_INLINE_LEVEL_ACCESSORS(RecordSet, ZTIRecordSet)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDSETLEVEL_H_
