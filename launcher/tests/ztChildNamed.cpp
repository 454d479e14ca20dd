/*
 * Walks /proc, reads each process's stat line and returns one whose parent is parent and whose
 * name starts with prefix; with several matches, the last one readdir lists wins.
 */
#include "launcher/tests/ztChildNamed.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

pid_t ztChildNamed(pid_t parent, const std::string& prefix) {
  DIR* proc = opendir("/proc");
  pid_t found = 0;
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const pid_t pid = std::atoi(entry->d_name);
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(stat, line)) continue;
    // The name may itself hold parentheses or spaces, so it ends at the last ')'; the state and
    // then the parent pid follow it.
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 > line.size()) {
      continue;
    }
    std::istringstream rest(line.substr(close + 2));
    char state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && line.compare(open + 1, prefix.size(), prefix) == 0) found = pid;
  }
  if (proc) closedir(proc);
  return found;
}
