// ztCursorFilterLevel: the cursor-filter level that ztCursorFilter, ztCFRecordWrapper and
// ztCFRemoveDuplicated share.
#ifndef BRIDGE_FINDCOMMON_ZTCURSORFILTERLEVEL_H_
#define BRIDGE_FINDCOMMON_ZTCURSORFILTERLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "find/ZTCursor.h"
#include "find/ZTICursorFilter.h"

// Every call applies a ZTICursorFilter member to the wrapped Engine. ztCursorFilter passes that
// interface itself with false, and the two concrete filters pass their own engines with true.
template <class Interface, class Engine, bool kCreates>
class ztCursorFilterLevel : public ztWrapper<Interface, Engine, kCreates> {
 public:
  nsresult Reset() override { return this->Call(&ZTICursorFilter::Reset); }
  nsresult CheckRank(PRUint32 rank, PRInt32* keep) override {
    return this->Call(&ZTICursorFilter::CheckRank, rank, keep);
  }
  // The cursor arrives as an interface pointer and Call hands it on to the engine's SetCursor.
  nsresult SetCursor(ztIXCursor* cursor) override {
    return this->Call(&ZTICursorFilter::SetCursor, cursor);
  }
  ZT_INLINE_LEVEL_ACCESSORS(CursorFilter, ZTICursorFilter)
};

#endif  // BRIDGE_FINDCOMMON_ZTCURSORFILTERLEVEL_H_
