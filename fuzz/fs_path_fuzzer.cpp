// File-system paths against a fixed tree (root: a/ with b/ and c.html, x.html, and big/ with
// more files and subdirectories than a list needs to be indexed by name), written once by the
// file-system builder into a temporary directory. A file of big/ found by name is the first of
// that name in its list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ztRef.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "fuzz/ztFuzzCheck.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTFileSystemBuilder.h"

namespace {

// The tree's configuration, written once; empty on failure.
std::string WriteTree() {
  static ztTempDir* s_dir = new ztTempDir();
  ztUseBuiltComponents();
  ZTFileSystemBuilder builder;
  builder.SetPageSize(4);
  builder.AddDirectory({"", 0, {1, 3}, {1}});
  builder.AddDirectory({"a", 0, {2}, {0}});
  builder.AddDirectory({"b", 1, {}, {}});
  ZTBuilderDirectory big{"big", 0, {}, {}};
  builder.AddFile({"c.html", 1, "", ""});
  builder.AddFile({"x.html", 0, "", ""});
  for (PRUint32 i = 0; i < 40; ++i) {
    big.m_dirs.push_back(4 + i);
    big.m_files.push_back(2 + i);
    builder.AddFile({"f" + std::to_string(i % 30), 3, "", ""});  // f0 to f9 twice
  }
  builder.AddDirectory(big);
  for (PRUint32 i = 0; i < 40; ++i) builder.AddDirectory({"d" + std::to_string(i), 3, {}, {}});
  std::string config;
  return builder.Write(s_dir->path(), &config) == 0 ? config : std::string();
}

ZTFileSystem* Open() {
  static const std::string s_config = WriteTree();
  ztRef<ZTFileSystem> fs = ztAdopt(new ZTFileSystem());
  return fs->SetFileName(s_config.c_str(), nullptr) == 0 ? fs.Detach() : nullptr;
}

// The record of the first file of big/ called name by the positional calls, or -1.
long long WalkBig(ZTFileSystem* fs, const std::string& name) {
  ztRef<ZTFSDirectory> big;
  PRUint32 count = 0;
  if (fs->GetDir("big", big.Out()) != 0 || big->GetFileCount(&count) != 0) return -1;
  for (PRUint32 i = 0; i < count; ++i) {
    ztRef<ZTFSFile> file;
    PRUint32 id = 0;
    if (big->GetFile(i, file.Out()) == 0 && name == file->GetName() &&
        file->GetFSObjectId(&id) == 0) {
      return id;
    }
  }
  return -1;
}

}  // namespace

// The file of big/ that fs finds by name matches the walk's, or is missing as there.
void CheckBig(ZTFileSystem* fs, const std::string& name) {
  ztRef<ZTFSFile> file;
  PRUint32 id = 0;
  const int rc = fs->GetFile(("big/" + name).c_str(), file.Out());
  if (rc == 0) file->GetFSObjectId(&id);
  ztFuzzCheck(WalkBig(fs, name) == (rc == 0 ? static_cast<long long>(id) : -1));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // s_fs indexes big/ as the inputs look into it; s_indexed has looked through it whole.
  static ZTFileSystem* s_fs = Open();
  static ZTFileSystem* s_indexed = [] {
    ZTFileSystem* fs = Open();
    ztRef<ZTFSFile> none;
    if (fs) fs->GetFile("big/none", none.Out());
    return fs;
  }();
  if (!s_fs || !s_indexed || size > 4096) return 0;
  std::string path(reinterpret_cast<const char*>(data), size);
  path.resize(path.find('\0') == std::string::npos ? size : path.find('\0'));
  ztRef<ZTFSObject> object;
  if (s_fs->GetObject(path.c_str(), object.Out()) == 0) {
    object->FetchParents();
    object->ComputePath();
  }
  ztRef<ZTFSFile> file;
  s_fs->GetFile(path.c_str(), file.Out());
  if (path.compare(0, 4, "big/") == 0 && path.find('/', 4) == std::string::npos) {
    CheckBig(s_fs, path.substr(4));
    CheckBig(s_indexed, path.substr(4));
  }
  return 0;
}
