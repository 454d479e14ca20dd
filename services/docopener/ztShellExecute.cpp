#include "services/docopener/ztShellExecute.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/xpcom/nsStringAPI.h"
#include "services/docopener/ztProgramLauncher.h"

namespace {

// Programs in order of preference (a program's options follow its name, separated by
// blanks), and the extensions they handle.
struct ProgramGroup {
  std::vector<const char*> programs;
  std::vector<const char*> extensions;
};

const ProgramGroup kWebPages = {
    {"opera", "konqueror", "galeon", "mozilla", "netscape --new-window"}, {"htm", "html"}};
const ProgramGroup kGroups[] = {
    kWebPages,
    {{"acroread5", "acroread", "kpdfreader", "gnome-gv", "gv", "xpdf"}, {"pdf", "ps", "eps"}},
    {{"ooffice", "ooffice2", "soffice", "koffice", "abiword"}, {"doc", "rtf", "xls"}},
};

// Tried after each group's own programs: the desktop's choice for the target.
const char kDesktopOpener[] = "xdg-open";

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  for (const char* p = text; *p;) {
    size_t length = std::strcspn(p, " ");
    if (length) words.emplace_back(p, length);
    p += length + (p[length] ? 1 : 0);
  }
  return words;
}

// Starts the first program of group found on the search path, else the desktop's opener,
// with target as its last argument.
nsresult StartFirstAvailable(const ProgramGroup& group, const std::string& target) {
  std::vector<const char*> candidates = group.programs;
  candidates.push_back(kDesktopOpener);
  for (const char* candidate : candidates) {
    std::vector<std::string> argv = Words(candidate);
    const std::string program = ztFindProgram(argv.front());
    if (program.empty()) continue;
    std::printf("Launching : %s %s\n", candidate, target.c_str());
    argv.push_back(target);
    return ztStartInBackground(program, argv) ? NS_OK : NS_ERROR_FAILURE;
  }
  return NS_ERROR_FAILURE;
}

// The group listing the extension of the path's last component (exact case), or null.
const ProgramGroup* GroupOf(const std::string& extension) {
  for (const ProgramGroup& group : kGroups) {
    for (const char* listed : group.extensions) {
      if (extension == listed) return &group;
    }
  }
  return nullptr;
}

}  // namespace

nsresult ztShellExecute::ShellExecute(const char* /*verb*/, const char* target) {
  if (!target) return NS_ERROR_NULL_POINTER;
  static const char kFileScheme[] = "file://";
  std::string path = target;
  if (path.compare(0, sizeof kFileScheme - 1, kFileScheme) == 0) {
    path.erase(0, sizeof kFileScheme - 1);
  }
  // A web address starting with "-" would reach the program as an option.
  if (path.empty() || path[0] == '-') return NS_ERROR_INVALID_ARG;
  if (path[0] != '/') return StartFirstAvailable(kWebPages, path);
  const size_t leaf = path.rfind('/') + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < leaf) return NS_ERROR_INVALID_ARG;
  const ProgramGroup* group = GroupOf(path.substr(dot + 1));
  return group ? StartFirstAvailable(*group, path) : NS_ERROR_FAILURE;
}

nsresult ztShellExecute::OpenFile(nsIFile* file, PRInt32 /*flags*/) {
  if (!file) return NS_ERROR_NULL_POINTER;
  nsCString path;
  nsresult rv = file->GetNativePath(path);
  return NS_SUCCEEDED(rv) ? ShellExecute("open", path.get()) : rv;
}
