#include "bridge/findfefs/ztFSDirectory.h"

#include "frontends/fs/ZTFSFile.h"

ZT_LEVEL_ACCESSORS(ztFSDirectory, FSDirectory, ZTFSDirectory)

nsresult ztFSDirectory::GetDirCount(PRUint32* count) {
  return Call(&ZTFSDirectory::GetDirCount, count);
}

nsresult ztFSDirectory::GetDirByIndex(PRUint32 index, ztIXFSDirectory** directory) {
  return Call([](ZTFSDirectory* d, PRUint32 i, ZTFSDirectory** out) { return d->GetDir(i, out); },
              index, directory);
}

nsresult ztFSDirectory::GetFileCount(PRUint32* count) {
  return Call(&ZTFSDirectory::GetFileCount, count);
}

nsresult ztFSDirectory::GetFileByIndex(PRUint32 index, ztIXFSFile** file) {
  return Call([](ZTFSDirectory* d, PRUint32 i, ZTFSFile** out) { return d->GetFile(i, out); },
              index, file);
}

nsresult ztFSDirectory::GetDirByName(const PRUnichar* name, ztIXFSDirectory** directory) {
  return Call(
      [](ZTFSDirectory* d, const char* n, ZTFSDirectory** out) { return d->GetDir(n, out); }, name,
      directory);
}

nsresult ztFSDirectory::GetFileByName(const PRUnichar* name, ztIXFSFile** file) {
  return Call([](ZTFSDirectory* d, const char* n, ZTFSFile** out) { return d->GetFile(n, out); },
              name, file);
}

nsresult ztFSDirectory::GetObjectByName(const PRUnichar* name, ztIXFSObject** object) {
  return Call(&ZTFSDirectory::GetObject, name, object);
}
