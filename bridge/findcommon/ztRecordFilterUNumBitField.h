// ztRecordFilterUNumBitField: keeps records by rules on bits of a number field
// (ZTRecordFilterUNumBitField).
#ifndef BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMBITFIELD_H_
#define BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMBITFIELD_H_

#include "bridge/findcommon/ztRecordFilterLevel.h"
#include "find/ZTRecordFilterUNumBitField.h"

class ztRecordFilterUNumBitField final
    : public ztRecordFilterLevel<ztIXRecordFilterUNumBitField, ZTRecordFilterUNumBitField, true> {
 public:
  NS_DECL_ZTIXRECORDFILTERUNUMBITFIELD
};

#endif  // BRIDGE_FINDCOMMON_ZTRECORDFILTERUNUMBITFIELD_H_
