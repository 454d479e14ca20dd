/*
 * Forwards the file-system interface to the held ZTFileSystem through Call. Directories and files
 * are reached by numeric id or by path, with ztOverload choosing among the engine's overloaded
 * GetDir and GetFile.
 */
#include "bridge/findfefs/ztFileSystem.h"

#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"

ZT_LEVEL_ACCESSORS(ztFileSystem, FileSystem, ZTFileSystem)

nsresult ztFileSystem::SetFileName(const char* path) {
  // The lambda passes nullptr as the engine call's second argument; path is wrapped in ztRequired.
  return Call([](ZTFileSystem* fs, const char* p) { return fs->SetFileName(p, nullptr); },
              ztRequired(path));
}

nsresult ztFileSystem::GetRootDir(ztIXFSDirectory** directory) {
  return Call(&ZTFileSystem::GetRootDir, directory);
}

nsresult ztFileSystem::GetDirById(PRUint32 id, ztIXFSDirectory** directory) {
  // ztOverload selects the GetDir that takes a PRUint32 id. GetDirByPath below selects the const
  // char* one from the same overload set.
  return Call(ztOverload<PRUint32, ZTFSDirectory**>(&ZTFileSystem::GetDir), id, directory);
}

nsresult ztFileSystem::GetFileById(PRUint32 id, ztIXFSFile** file) {
  return Call(ztOverload<PRUint32, ZTFSFile**>(&ZTFileSystem::GetFile), id, file);
}

nsresult ztFileSystem::GetDirByPath(const PRUnichar* path, ztIXFSDirectory** directory) {
  // The PRUnichar* path reaches the const char* overload by way of Call.
  return Call(ztOverload<const char*, ZTFSDirectory**>(&ZTFileSystem::GetDir), path, directory);
}

nsresult ztFileSystem::GetFileByPath(const PRUnichar* path, ztIXFSFile** file) {
  return Call(ztOverload<const char*, ZTFSFile**>(&ZTFileSystem::GetFile), path, file);
}

nsresult ztFileSystem::GetObjectByPath(const PRUnichar* path, ztIXFSObject** object) {
  return Call(&ZTFileSystem::GetObject, path, object);
}
