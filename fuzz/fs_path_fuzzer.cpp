// File-system paths against a fixed small tree (root: a/ with b/ and c.html, x.html), written
// once by the file-system builder into a temporary directory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ztRef.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTFileSystemBuilder.h"

namespace {

ZTFileSystem* Open() {
  static ztTempDir* s_dir = new ztTempDir();
  ztUseBuiltComponents();
  ZTFileSystemBuilder builder;
  builder.SetPageSize(4);
  builder.AddDirectory({"", 0, {1}, {1}});
  builder.AddDirectory({"a", 0, {2}, {0}});
  builder.AddDirectory({"b", 1, {}, {}});
  builder.AddFile({"c.html", 1, "", ""});
  builder.AddFile({"x.html", 0, "", ""});
  std::string config;
  if (builder.Write(s_dir->path(), &config) != 0) return nullptr;
  ztRef<ZTFileSystem> fs = ztAdopt(new ZTFileSystem());
  return fs->SetFileName(config.c_str(), nullptr) == 0 ? fs.Detach() : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ZTFileSystem* s_fs = Open();
  if (!s_fs || size > 4096) return 0;
  std::string path(reinterpret_cast<const char*>(data), size);
  path.resize(path.find('\0') == std::string::npos ? size : path.find('\0'));
  ztRef<ZTFSObject> object;
  if (s_fs->GetObject(path.c_str(), object.Out()) == 0) {
    object->FetchParents();
    object->ComputePath();
  }
  ztRef<ZTFSFile> file;
  s_fs->GetFile(path.c_str(), file.Out());
  return 0;
}
