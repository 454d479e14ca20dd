// ztCursorFilter: any filter of cursor elements.
#ifndef BRIDGE_FINDCOMMON_ZTCURSORFILTER_H_
#define BRIDGE_FINDCOMMON_ZTCURSORFILTER_H_

#include "bridge/findcommon/ztCursorFilterLevel.h"

class ztCursorFilter final : public ztCursorFilterLevel<ztIXCursorFilter, ZTICursorFilter, false> {
};

#endif  // BRIDGE_FINDCOMMON_ZTCURSORFILTER_H_
