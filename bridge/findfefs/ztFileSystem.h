// ztFileSystem: directories and files stored in two record sets (ZTFileSystem).
#ifndef BRIDGE_FINDFEFS_ZTFILESYSTEM_H_
#define BRIDGE_FINDFEFS_ZTFILESYSTEM_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXFileSystem.h"
#include "frontends/fs/ZTFileSystem.h"

class ztFileSystem final : public ztWrapper<ztIXFileSystem, ZTFileSystem, true> {
 public:
  NS_DECL_ZTIXFILESYSTEM
};

#endif  // BRIDGE_FINDFEFS_ZTFILESYSTEM_H_
