/*
 * Forwards the directory interface to the held ZTFSDirectory through Call, reaching subdirectories
 * and files either by index or by name, and chooses among the engine's overloaded GetDir and
 * GetFile with ztOverload.
 */
#include "bridge/findfefs/ztFSDirectory.h"

#include "frontends/fs/ZTFSFile.h"

ZT_LEVEL_ACCESSORS(ztFSDirectory, FSDirectory, ZTFSDirectory)

nsresult ztFSDirectory::GetDirCount(PRUint32* count) {
  return Call(&ZTFSDirectory::GetDirCount, count);
}

nsresult ztFSDirectory::GetDirByIndex(PRUint32 index, ztIXFSDirectory** directory) {
  // ztOverload selects the GetDir that takes a PRUint32. The by-name overload takes const char*
  // instead, and without the explicit types the member pointer would be ambiguous.
  return Call(ztOverload<PRUint32, ZTFSDirectory**>(&ZTFSDirectory::GetDir), index, directory);
}

nsresult ztFSDirectory::GetFileCount(PRUint32* count) {
  return Call(&ZTFSDirectory::GetFileCount, count);
}

nsresult ztFSDirectory::GetFileByIndex(PRUint32 index, ztIXFSFile** file) {
  return Call(ztOverload<PRUint32, ZTFSFile**>(&ZTFSDirectory::GetFile), index, file);
}

nsresult ztFSDirectory::GetDirByName(const PRUnichar* name, ztIXFSDirectory** directory) {
  // The name arrives as PRUnichar* while this overload takes const char*, so Call has to carry the
  // string from one form to the other.
  return Call(ztOverload<const char*, ZTFSDirectory**>(&ZTFSDirectory::GetDir), name, directory);
}

nsresult ztFSDirectory::GetFileByName(const PRUnichar* name, ztIXFSFile** file) {
  return Call(ztOverload<const char*, ZTFSFile**>(&ZTFSDirectory::GetFile), name, file);
}

nsresult ztFSDirectory::GetObjectByName(const PRUnichar* name, ztIXFSObject** object) {
  return Call(&ZTFSDirectory::GetObject, name, object);
}
