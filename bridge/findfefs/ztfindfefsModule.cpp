// libztfindfefsxpcom: the file system of a work and its directories and files.
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/findfefs/ztFSDirectory.h"
#include "bridge/findfefs/ztFSFile.h"
#include "bridge/findfefs/ztFSObject.h"
#include "bridge/findfefs/ztFileSystem.h"

namespace {

const nsModuleComponentInfo kComponents[] = {
    ZT_COMPONENT(ztFileSystem, ZT_FILE_SYSTEM_CONTRACTID),
    ZT_COMPONENT(ztFSObject, ZT_FSOBJECT_CONTRACTID),
    ZT_COMPONENT(ztFSDirectory, ZT_FSDIRECTORY_CONTRACTID),
    ZT_COMPONENT(ztFSFile, ZT_FSFILE_CONTRACTID),
};

}  // namespace

ZT_BRIDGE_MODULE("ztfindfefsModule", kComponents)
