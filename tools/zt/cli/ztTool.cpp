/*
 * Shared plumbing for the zt commands. Unless verbose, Start finds the engine modules, keeps a
 * duplicate of the real standard error in s_iError, and moves descriptor 2 onto an unlinked
 * temporary file, so whatever is written there stays off the terminal. The tool's own errors,
 * notes and progress lines go to the saved descriptor, while normal output goes through Print,
 * which makes it valid UTF-8. Fail joins a command's sentence with the engine's last logged
 * message, which is why commands call ClearEngineLog before each engine call. HideOutput and
 * RestoreOutput, used by Quietly, briefly point standard output at the redirected descriptor 2.
 */
#include "tools/zt/cli/ztTool.h"

#include <fcntl.h>
#include <plstr.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/ztConsoleLog.h"
#include "tools/zt/cli/ztValidUtf8.h"
#include "tools/zt/work/ztLastLogLine.h"

namespace {

// Stays descriptor 2 itself until Start replaces it with a duplicate; in verbose mode it is never
// replaced.
int s_iError = STDERR_FILENO;  // the real standard error
bool s_bVerbose = false;

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The engine modules beside the executable: "ztcomponents" in a build tree (a few levels up),
// or "lib/zt/components" of an installed prefix.
std::string ModuleDirectory() {
  char exe[4096];
  // readlink writes no terminating NUL, so the string is built from the returned length; a failure
  // or an empty result gives "".
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (length <= 0) return "";
  std::string dir(exe, static_cast<size_t>(length));
  // Walks up at most five parent directories, trying the build-tree layout and then the installed
  // layout at each, and stops before the root. For example, "/opt/x/bin/zt" checks "/opt/x/bin"
  // and then "/opt/x", where "lib/zt/components" can be found.
  for (int up = 0; up < 5; ++up) {
    const size_t slash = dir.rfind('/');
    if (slash == std::string::npos || slash == 0) break;
    dir.erase(slash);
    if (IsDirectory(dir + "/ztcomponents")) return dir + "/ztcomponents";
    if (IsDirectory(dir + "/lib/zt/components")) return dir + "/lib/zt/components";
  }
  return "";
}

void WriteError(const std::string& text) {
  const std::string line = ztValidUtf8(text) + "\n";
  // Written with write() straight to the saved descriptor, so it bypasses stdio's stderr, which
  // now leads to the log file. A failed write is ignored.
  if (write(s_iError, line.data(), line.size()) < 0) return;
}

}  // namespace

std::string ztCommandLine::Get(const std::string& option, const std::string& fallback) const {
  const auto found = m_options.find(option);
  return found == m_options.end() ? fallback : found->second;
}

int ztParseCommandLine(int argc, char** argv, int first,
                       const std::vector<std::string>& valueOptions,
                       const std::vector<std::string>& flags, ztCommandLine* pOut) {
  auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names) {
      if (n == name) return true;
    }
    return false;
  };
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    // Anything shorter than three characters, or not starting with "--", is positional, so "-" and
    // "--" count as positional. A value option takes the next argument even when that argument
    // starts with "--", and a repeated option overwrites the earlier one. The first unknown
    // option, or a value option given last with no value, returns the usage code.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      pOut->m_positional.push_back(arg);
    } else if (listed(flags, arg) || arg == "--verbose" || arg == "--json") {
      pOut->m_options[arg] = "";
    } else if (listed(valueOptions, arg) && i + 1 < argc) {
      pOut->m_options[arg] = argv[++i];
    } else {
      return ztTool::Usage(listed(valueOptions, arg) ? "option " + arg + " needs a value"
                                                     : "unknown option " + arg);
    }
  }
  return kZtExitOk;
}

void ztTool::Start(const char* argv0, bool verbose) {
  (void)argv0;
  s_bVerbose = verbose;
  // A ZT_COM_PATH set by the user is left alone; when no module directory is found, the variable
  // stays unset.
  if (!getenv("ZT_COM_PATH")) {
    const std::string modules = ModuleDirectory();
    if (!modules.empty()) setenv("ZT_COM_PATH", modules.c_str(), 1);
  }
  ztConsoleLog::Init();
  // With verbose, descriptor 2 stays the real standard error and the engine's log shows there.
  if (verbose) return;
  // The real standard error is duplicated before descriptor 2 is replaced. If mkstemp then fails,
  // descriptor 2 stays the real standard error.
  s_iError = dup(STDERR_FILENO);
  char path[] = "/tmp/zt-log-XXXXXX";
  const int log = mkstemp(path);
  if (log < 0) return;
  // The file is unlinked at once, so it has no name. After dup2 and close, descriptor 2 is the
  // only open handle to it.
  unlink(path);
  dup2(log, STDERR_FILENO);
  close(log);
}

std::string ztTool::LastEngineMessage() {
  std::string text = ztLastLogLine();
  // Engine messages begin with the operation in brackets; the sentence needs only the rest.
  if (!text.empty() && text[0] == '[' && text.find("] ") != std::string::npos) {
    text.erase(0, text.find("] ") + 2);
  }
  return text;
}

void ztTool::ClearEngineLog() {
  ztConsoleLog::ClearLog();
}

int ztTool::Fail(const std::string& sentence, int code, bool json) {
  const std::string reason = LastEngineMessage();
  const std::string text = reason.empty() ? sentence : sentence + ": " + reason;
  // With json the error object goes to standard output, and the sentence is still written to the
  // real standard error.
  if (json) PrintJson({{"error", text}, {"code", code}});
  WriteError("zt: " + text);
  return kZtExitFailed;
}

void ztTool::Print(const std::string& text) {
  const std::string valid = ztValidUtf8(text);
  std::fwrite(valid.data(), 1, valid.size(), stdout);
}

void ztTool::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // The first vsnprintf only measures. The second, working on a va_copy because the first used up
  // args, writes into the string, and its size + 1 leaves room for the NUL that std::string keeps
  // past its end. A negative length (a format error) prints nothing.
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
  va_end(again);
  Print(text);
}

void ztTool::PrintJson(const nlohmann::json& value) {
  // The replace handler turns invalid UTF-8 inside strings into U+FFFD instead of throwing.
  Print(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

int ztTool::Usage(const std::string& sentence) {
  WriteError("zt: " + sentence + " (see zt --help)");
  return kZtExitUsage;
}

bool ztTool::IsTerminal() {
  return isatty(STDOUT_FILENO) != 0;
}

void ztTool::Note(const std::string& line) {
  WriteError(line);
}

void ztTool::Progress(const std::string& line) {
  // Progress is written only when the saved standard error is a terminal, so redirected output
  // gets none.
  if (isatty(s_iError)) WriteError(line);
}

int ztTool::HideOutput() {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  // Flushed first so that pending tool output reaches the real standard output. When not verbose,
  // standard output then points at descriptor 2, which Start sent to the log file; when verbose,
  // it is saved but left unchanged.
  if (!s_bVerbose) dup2(STDERR_FILENO, STDOUT_FILENO);
  return saved;
}

void ztTool::RestoreOutput(int saved) {
  std::fflush(stdout);
  // A failed dup (-1) leaves standard output as it is.
  if (saved < 0) return;
  dup2(saved, STDOUT_FILENO);
  close(saved);
}
