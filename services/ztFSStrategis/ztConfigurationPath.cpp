/*
 * Decides whether a configuration name may be used, then looks for it under the engine's search
 * path. ztFindConfiguration checks the name before reading the path. It then tries each
 * ";"-separated directory in order and stops at the first candidate that is a regular file.
 */
#include "services/ztFSStrategis/ztConfigurationPath.h"

#include <plstr.h>
#include <prio.h>

#include "core/ZTSearchPath.h"

bool ztIsSafeConfigurationName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) return false;
  size_t at = 0;
  while (at <= name.size()) {
    size_t slash = name.find('/', at);
    if (slash == std::string::npos) slash = name.size();
    std::string component = name.substr(at, slash - at);
    // Empty components pass, as in "a//b" or a trailing "/"; only "." and ".." are refused.
    if (component == "." || component == "..") return false;
    at = slash + 1;
  }
  return true;
}

bool ztFindConfiguration(const std::string& name, std::string* path) {
  if (!ztIsSafeConfigurationName(name)) return false;
  char* list = ZTGetPath();
  if (!list) return false;
  std::string directories(list);
  PL_strfree(list);
  size_t at = 0;
  while (at < directories.size()) {
    size_t end = directories.find(';', at);
    if (end == std::string::npos) end = directories.size();
    // Empty entries, as from ";;", are skipped.
    if (end > at) {
      std::string candidate = directories.substr(at, end - at) + "/" + name;
      PRFileInfo64 info;
      if (PR_GetFileInfo64(candidate.c_str(), &info) == PR_SUCCESS && info.type == PR_FILE_FILE) {
        *path = candidate;
        return true;
      }
    }
    at = end + 1;
  }
  return false;
}
