/*
 * Gathers the directory tree and file list of a work's article file system in memory and hands
 * them to ZTFileSystemBuilder. Directory 0 is the root and directory 1 the entries folder, both
 * made by the constructor; media folders are made on demand below a media folder. Files are
 * numbered by m_uFiles in the order they are added, and each number goes into its directory's file
 * list. Directories reach the builder only in Write, after every file.
 */
#include "tools/zt/work/ztWorkFileTree.h"

#include <utility>

#include "core/ZTErrors.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

// The entries folder: the constructor makes it first after the root, so it is directory 1.
const PRUint32 kEntries = 1;

}  // namespace

ztWorkFileTree::ztWorkFileTree() {
  // Set before any file is added.
  m_builder.SetContentBlockSize(kZtArticleBlock);
  m_dirs.emplace_back();  // the root
  AddDirectory(kZtEntryDir, 0);
}

PRUint32 ztWorkFileTree::AddDirectory(const std::string& name, PRUint32 parent) {
  const PRUint32 number = static_cast<PRUint32>(m_dirs.size());
  m_dirs.emplace_back();
  m_dirs.back().m_name = name;
  m_dirs.back().m_uParent = parent;
  m_dirs[parent].m_dirs.push_back(number);
  return number;
}

void ztWorkFileTree::AddArticle(const std::string& id, const std::string& title,
                                std::string content) {
  ZTBuilderFile file;
  file.m_name = id + ".html";
  file.m_uParent = kEntries;
  file.m_title = title;
  file.m_content = std::move(content);
  m_builder.AddFile(std::move(file));
  // The number recorded is the count of files added before this one.
  m_dirs[kEntries].m_files.push_back(m_uFiles++);
}

// Built recursively, parents first: "pics/cats" makes the media folder under the root, then "pics"
// under it, then "cats" under "pics"; each path is cached, so later calls return the same number.
PRUint32 ztWorkFileTree::MediaDirectory(const std::string& path) {
  const auto found = m_mediaDirs.find(path);
  if (found != m_mediaDirs.end()) return found->second;
  PRUint32 number = 0;
  if (path.empty()) {
    number = AddDirectory(kZtMediaDir, 0);
  } else {
    const size_t slash = path.rfind('/');
    const bool top = slash == std::string::npos;
    const PRUint32 parent = MediaDirectory(top ? "" : path.substr(0, slash));
    number = AddDirectory(top ? path : path.substr(slash + 1), parent);
  }
  m_mediaDirs.emplace(path, number);
  return number;
}

int ztWorkFileTree::AddMedia(const std::string& name, const std::string& path) {
  // A name seen before returns success without reading path.
  if (HasMedia(name)) return ZT_OK;
  const size_t slash = name.rfind('/');
  ZTBuilderFile file;
  file.m_uParent = MediaDirectory(slash == std::string::npos ? "" : name.substr(0, slash));
  file.m_name = slash == std::string::npos ? name : name.substr(slash + 1);
  file.m_title = file.m_name;
  const PRUint32 parent = file.m_uParent;
  // Stored with a final NUL byte, as articles are: whoever serves a file drops that byte.
  const int rc = m_builder.AddFileFrom(std::move(file), path, "zt build");
  // On failure nothing is recorded and no file number is used.
  if (rc) return rc;
  m_dirs[parent].m_files.push_back(m_uFiles);
  m_media.emplace(name, m_uFiles++);
  return ZT_OK;
}

void ztWorkFileTree::AddEntryMedia(const std::string& id, const std::vector<std::string>& names) {
  ZTBuilderFile file;
  file.m_name = id + kZtEntryMediaSuffix;
  file.m_uParent = kEntries;
  file.m_title = id;
  for (const std::string& name : names) file.m_content += name + "\n";
  m_builder.AddFile(std::move(file));
  m_dirs[kEntries].m_files.push_back(m_uFiles++);
}

int ztWorkFileTree::Write(const std::string& directory) {
  // Passed after every file, then cleared, so a second Write would pass no directories.
  for (const ZTBuilderDirectory& dir : m_dirs) m_builder.AddDirectory(dir);
  m_dirs.clear();
  // "." makes the configuration name its tables relative to itself; the configuration text
  // returned is not used.
  m_builder.SetConfigDirectory(".");
  std::string config;
  return m_builder.Write(directory, &config);
}
