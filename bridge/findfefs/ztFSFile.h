// ztFSFile: a file of a file system (ZTFSFile).
#ifndef BRIDGE_FINDFEFS_ZTFSFILE_H_
#define BRIDGE_FINDFEFS_ZTFSFILE_H_

#include "bridge/findfefs/ztFSObjectLevel.h"
#include "core/ZTBinary.h"
#include "frontends/fs/ZTFSFile.h"

// Adds the two file-only getters to the shared object level. The title and the data both come back
// as ztIXBinary, forwarded unchanged by Call.
class ztFSFile final : public ztFSObjectLevel<ztIXFSFile, ZTFSFile> {
 public:
  nsresult GetTitle(ztIXBinary** title) override { return Call(&ZTFSFile::GetTitle, title); }
  nsresult GetData(ztIXBinary** data) override { return Call(&ZTFSFile::GetData, data); }
  ZT_INLINE_LEVEL_ACCESSORS(FSFile, ZTFSFile)
};

#endif  // BRIDGE_FINDFEFS_ZTFSFILE_H_
