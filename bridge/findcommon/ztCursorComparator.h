// ztCursorComparator: any comparator of cursor elements.
#ifndef BRIDGE_FINDCOMMON_ZTCURSORCOMPARATOR_H_
#define BRIDGE_FINDCOMMON_ZTCURSORCOMPARATOR_H_

#include "bridge/findcommon/ztCursorComparatorLevel.h"

class ztCursorComparator final
    : public ztCursorComparatorLevel<ztIXCursorComparator, ZTICursorComparator, false> {};

#endif  // BRIDGE_FINDCOMMON_ZTCURSORCOMPARATOR_H_
