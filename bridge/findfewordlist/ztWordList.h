// ztWordList: a headword list (ZTWordList).
#ifndef BRIDGE_FINDFEWORDLIST_ZTWORDLIST_H_
#define BRIDGE_FINDFEWORDLIST_ZTWORDLIST_H_

#include "bridge/findfewordlist/ztWordListLevel.h"

class ztWordList final : public ztWordListLevel<ztIXWordList, ZTWordList> {};

#endif  // BRIDGE_FINDFEWORDLIST_ZTWORDLIST_H_
