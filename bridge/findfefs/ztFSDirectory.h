// ztFSDirectory: a directory of a file system (ZTFSDirectory).
#ifndef BRIDGE_FINDFEFS_ZTFSDIRECTORY_H_
#define BRIDGE_FINDFEFS_ZTFSDIRECTORY_H_

#include "bridge/findfefs/ztFSObjectLevel.h"

class ztFSDirectory final : public ztFSObjectLevel<ztIXFSDirectory, ZTFSDirectory> {
 public:
  NS_DECL_ZTIXFSDIRECTORY
};

#endif  // BRIDGE_FINDFEFS_ZTFSDIRECTORY_H_
