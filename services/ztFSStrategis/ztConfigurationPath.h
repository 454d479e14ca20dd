// Where a request's configuration may come from: only through the engine's search path. The
// name must be relative and hold no "." or ".." component; it is then looked for in each
// directory of the engine's PATH in turn, never relative to the working directory.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTCONFIGURATIONPATH_H_
#define SERVICES_ZTFSSTRATEGIS_ZTCONFIGURATIONPATH_H_

#include <string>

// Whether name may be looked for at all.
bool ztIsSafeConfigurationName(const std::string& name);
// The path of the first existing file name in a directory of the engine's PATH, in *path;
// false when name is not safe or is found nowhere.
bool ztFindConfiguration(const std::string& name, std::string* path);

#endif  // SERVICES_ZTFSSTRATEGIS_ZTCONFIGURATIONPATH_H_
