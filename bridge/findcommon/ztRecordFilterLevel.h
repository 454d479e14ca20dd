// ztRecordFilterLevel: the record-filter level that every record filter component shares.
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordFilter.h"
#include "find/ZTIRecordSet.h"

// Call applies ZTIRecordFilter members to Engine. The join, bit-field and in-cursor filters pass
// their own engines and true for kCreates; ztRecordFilter passes the interface itself and false.
template <class Interface, class Engine, bool kCreates>
class ztRecordFilterLevel : public ztWrapper<Interface, Engine, kCreates> {
 public:
  nsresult SetRecordSet(ztIXRecordSet* recordSet) override {
    return this->Call(&ZTIRecordFilter::SetRecordSet, recordSet);
  }
  nsresult GetRecordSet(ztIXRecordSet** recordSet) override {
    return this->Call(&ZTIRecordFilter::GetRecordSet, recordSet);
  }
  // Reset and CheckRecord forward unchanged; keep receives the engine's answer for the given
  // record.
  nsresult Reset() override { return this->Call(&ZTIRecordFilter::Reset); }
  nsresult CheckRecord(ztIXRecord* record, PRInt32* keep) override {
    return this->Call(&ZTIRecordFilter::CheckRecord, record, keep);
  }
  ZT_INLINE_LEVEL_ACCESSORS(RecordFilter, ZTIRecordFilter)
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERLEVEL_H_
