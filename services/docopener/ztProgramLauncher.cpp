#include "services/docopener/ztProgramLauncher.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The process's environment with LD_LIBRARY_PATH set to the empty text.
std::vector<std::string> ChildEnvironment() {
  static const char kVariable[] = "LD_LIBRARY_PATH=";
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    if (std::strncmp(*v, kVariable, sizeof kVariable - 1) != 0) variables.emplace_back(*v);
  }
  variables.emplace_back(kVariable);
  return variables;
}

// The NULL-terminated vector of the texts, which must outlive it.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string ztFindProgram(const std::string& name) {
  const char* search = std::getenv("PATH");
  if (name.empty() || name.find('/') != std::string::npos || !search) return std::string();
  const std::string path = search;
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      std::string candidate = path.substr(start, end - start) + "/" + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::string();
}

bool ztStartInBackground(const std::string& program, const std::vector<std::string>& argv) {
  // Everything the new processes need is made before forking: only fork, execve and _exit
  // run in them.
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = ChildEnvironment();
  std::vector<char*> argumentPointers = Pointers(arguments);
  std::vector<char*> variablePointers = Pointers(variables);
  pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    // The program runs in a grandchild, so that it is reaped by the system when it ends.
    pid_t started = fork();
    if (started == 0) {
      execve(program.c_str(), argumentPointers.data(), variablePointers.data());
      _exit(127);
    }
    _exit(started < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
