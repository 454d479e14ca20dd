// The "zt://" address of a work's file, as the file-system strategy serves it: the work's
// directory name and its file system's configuration (found through the engine's search path,
// on which the work's parent directory stands), "!", the file's path and the hits to mark.
#ifndef LAUNCHER_READER_ZTARTICLEURL_H_
#define LAUNCHER_READER_ZTARTICLEURL_H_

#include <prtypes.h>

#include <string>
#include <vector>

class ZTEnvir;

// directory: the work's directory; config: its file system's configuration relative to it
// ("articles/fs.cfg"); path: the file's path in the file system ("/entries/cafe.html").
std::string ztArticleUrl(const std::string& directory, const std::string& config,
                         const std::string& path, const std::vector<PRUint32>& hits);

// The directory holding directory ("/" for a directory at the root), and its last name.
std::string ztParentDirectory(const std::string& directory);
std::string ztDirectoryName(const std::string& directory);

// Puts directory in front of the engine's search path (PATH) unless it already stands there, so
// a work opened again and again adds it once. An engine code.
int ztPutOnSearchPath(ZTEnvir* envir, const std::string& directory);

#endif  // LAUNCHER_READER_ZTARTICLEURL_H_
