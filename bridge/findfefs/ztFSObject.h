// ztFSObject: a directory or file of a file system, of either kind.
#ifndef BRIDGE_FINDFEFS_ZTFSOBJECT_H_
#define BRIDGE_FINDFEFS_ZTFSOBJECT_H_

#include "bridge/findfefs/ztFSObjectLevel.h"

class ztFSObject final : public ztFSObjectLevel<ztIXFSObject, ZTFSObject> {};

#endif  // BRIDGE_FINDFEFS_ZTFSOBJECT_H_
