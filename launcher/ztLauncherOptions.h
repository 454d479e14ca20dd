// ztLauncherOptions: what lyn reads of its arguments before the platform runs (help, version,
// threads, colormap, splash, remote control, first window's size). The platform's
// command-line service checks the whole argument list later.
#ifndef LAUNCHER_ZTLAUNCHEROPTIONS_H_
#define LAUNCHER_ZTLAUNCHEROPTIONS_H_

#include <string>
#include <vector>

#include "platform/startup/ztArgumentList.h"

struct ztLauncherOptions {
  // The options lyn reads itself, each with its arity.
  static const std::vector<std::pair<const char*, ztArgumentList::Arity>>& Table();

  // Reads args (without the program's name). False when -remote lacks its argument.
  bool Parse(const std::vector<std::string>& args);

  bool help = false;
  bool version = false;
  bool xinitthreads = false;
  bool install = false;
  bool splash = false;
  bool silent = false;
  bool remote = false;
  std::string remoteCommand;
  std::string profile;  // -p <profile>: the profile to run, or the one -remote targets
  std::string remoteProgram = "lyn";  // -a
  std::string remoteUser;             // -u; empty: ztRemoteUser()
  std::string width, height;          // as given
};

#endif  // LAUNCHER_ZTLAUNCHEROPTIONS_H_
