/*
 * Reads the launcher's own options before the platform does. Table lists each option name with its
 * arity. Parse registers every entry on a ztArgumentList, parses the arguments with false as the
 * second flag, and copies flags and values into the struct's fields. The parse status matters only
 * for one case, a missing -remote value. Any other status is ignored here, and options absent from
 * args leave their fields at their defaults.
 */
#include "launcher/ztLauncherOptions.h"

const std::vector<std::pair<const char*, ztArgumentList::Arity>>& ztLauncherOptions::Table() {
  using A = ztArgumentList;
  static const std::vector<std::pair<const char*, A::Arity>> kTable = {
      {"h", A::NO_VALUE},
      {"help", A::NO_VALUE},
      {"v", A::NO_VALUE},
      {"version", A::NO_VALUE},
      {"xinitthreads", A::NO_VALUE},
      {"install", A::NO_VALUE},
      {"splash", A::NO_VALUE},
      {"silent", A::NO_VALUE},
      {"remote", A::VALUE},
      {"p", A::OPTIONAL_VALUE},
      {"a", A::VALUE},
      {"u", A::VALUE},
      {"width", A::VALUE},
      {"height", A::VALUE},
  };
  return kTable;
}

bool ztLauncherOptions::Parse(const std::vector<std::string>& args) {
  ztArgumentList list;
  for (const auto& option : Table()) list.Accept(option.first, option.second);
  const ztArgumentList::Status status = list.Parse(args, false);
  // The short and long forms are aliases: either -h or -help sets help, and either -v or -version
  // sets version.
  help = list.Has("h") || list.Has("help");
  version = list.Has("v") || list.Has("version");
  xinitthreads = list.Has("xinitthreads");
  install = list.Has("install");
  splash = list.Has("splash");
  silent = list.Has("silent");
  remote = list.Has("remote");
  if (remote) remoteCommand = *list.Value("remote");
  // "-p" alone (the profile manager) names no profile.
  if (list.Has("p") && !list.Bare("p")) profile = *list.Value("p");
  // Absent options keep the field's default, so remoteProgram stays "lyn" unless -a gives another.
  if (const std::string* program = list.Value("a")) remoteProgram = *program;
  if (const std::string* user = list.Value("u")) remoteUser = *user;
  if (const std::string* value = list.Value("width")) width = *value;
  if (const std::string* value = list.Value("height")) height = *value;
  // False only when the fault is a missing value for remote. For example, args {"-remote"} yields
  // MISSING_VALUE with key "remote".
  return !(status == ztArgumentList::MISSING_VALUE &&
           ztArgumentList::KeyOf(list.Fault()) == "remote");
}
