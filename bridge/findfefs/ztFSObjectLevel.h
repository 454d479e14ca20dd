// ztFSObjectLevel: the file-system-object level that ztFSObject, ztFSDirectory and ztFSFile
// share.
#ifndef BRIDGE_FINDFEFS_ZTFSOBJECTLEVEL_H_
#define BRIDGE_FINDFEFS_ZTFSOBJECTLEVEL_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXFileSystem.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSObject.h"

template <class Interface, class Engine>
class ztFSObjectLevel : public ztWrapper<Interface, Engine, false> {
 public:
  nsresult GetName(PRUnichar** name) override {
    // The lambda turns GetName, which returns the string, into Call's out-parameter form and
    // always reports success (0).
    return this->Call(
        [](ZTFSObject* object, const char** out) {
          *out = object->GetName();
          return 0;
        },
        name);
  }
  // Computed on first use.
  nsresult GetPath(PRUnichar** path) override {
    return this->Call(
        [](ZTFSObject* object, const char** out) {
          // If a path is already stored, rc is 0 and neither step runs. Otherwise the parents are
          // fetched first, and ComputePath runs only if that fetch returned 0. For example, on a
          // first call FetchParents returns 0, the path is still null, so ComputePath fills it in.
          // A later call finds the path set and neither step runs again.
          int rc = object->GetPath() ? 0 : object->FetchParents();
          if (rc == 0 && !object->GetPath()) rc = object->ComputePath();
          *out = object->GetPath();
          // When a step fails, its nonzero rc is returned and out gets whatever GetPath holds at
          // that moment, which may be null.
          return rc;
        },
        path);
  }
  nsresult GetLocation(ztIXFSDirectory** directory) override {
    return this->Call(&ZTFSObject::GetLocation, directory);
  }
  // isFile is filled by the engine; this wrapper does not turn it into a boolean.
  nsresult IsFile(PRInt32* isFile) override { return this->Call(&ZTFSObject::IsFile, isFile); }
  nsresult GetFSObjectId(PRUint32* id) override {
    return this->Call(&ZTFSObject::GetFSObjectId, id);
  }
  ZT_INLINE_LEVEL_ACCESSORS(FSObject, ZTFSObject)
};

#endif  // BRIDGE_FINDFEFS_ZTFSOBJECTLEVEL_H_
