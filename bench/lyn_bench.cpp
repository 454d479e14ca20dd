// lyn under a virtual X server: start-up until the start page has loaded and run its script
// (its title then names the profile, asked of the platform through the script gateway), with
// and without the splash; the peak memory of lyn and of its web process; and the round trip
// of a remote command to a running instance.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

// After the benchmark library, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include "launcher/tests/ztChildProcess.h"
#include "launcher/tests/ztXvfb.h"
#include "launcher/ztRemoteClient.h"
#include "testing/ztTempDir.h"

namespace {

const std::string kLyn = ZT_BINARY_DIR "/launcher/lyn";
const char kLoadedTitle[] = "lyn - default";

ztXvfb& Server() {
  static ztXvfb server(1024, 768);
  return server;
}

ztTempDir& Data() {
  static ztTempDir data;
  return data;
}

std::vector<std::string> Env() {
  return {"DISPLAY=" + Server().display(), "XDG_DATA_HOME=" + Data().path(), "LOGNAME=bench",
          "WEBKIT_DISABLE_COMPOSITING_MODE=1", "LC_ALL=C"};
}

// Windows come and go while they are read: their errors are not fatal.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*event*/) {
  return 0;
}

bool HasTitle(Display* display, const char* title) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  bool found = false;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    found = XFetchName(display, children[i], &name) && name && std::string(name) == title;
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

// A memory figure of /proc/<pid>/status ("VmHWM:", "RssAnon:") in MB; 0 when unreadable.
double StatusMB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, field.size(), field) == 0) {
      return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
    }
  }
  return 0;
}

// The first child of parent whose name starts with prefix; 0 when there is none.
pid_t ChildNamed(pid_t parent, const std::string& prefix) {
  DIR* proc = opendir("/proc");
  pid_t found = 0;
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const pid_t pid = std::atoi(entry->d_name);
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(stat, line)) continue;
    const size_t open = line.find('('), close = line.rfind(')');
    std::istringstream rest(line.substr(close + 2));
    char state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && line.compare(open + 1, prefix.size(), prefix) == 0) found = pid;
  }
  if (proc) closedir(proc);
  return found;
}

void StartUp(benchmark::State& state, std::vector<std::string> args) {
  XSetErrorHandler(&IgnoreXError);
  Display* display = XOpenDisplay(Server().display().c_str());
  ztTempDir logs;
  // lyn's own memory is its anonymous part: most of its resident pages are the web engine's
  // library code, shared with the web process.
  double lynMB = 0, lynOwnMB = 0, webMB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ztChildProcess lyn(kLyn, args, Env(), logs.path());
    while (!HasTitle(display, kLoadedTitle) && lyn.Running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    lynMB = StatusMB(lyn.pid(), "VmHWM:");
    lynOwnMB = StatusMB(lyn.pid(), "RssAnon:");
    webMB = StatusMB(ChildNamed(lyn.pid(), "WebKitWebProces"), "VmHWM:");
  }
  state.counters["lyn_VmHWM_MB"] = lynMB;
  state.counters["lyn_RssAnon_MB"] = lynOwnMB;
  state.counters["web_VmHWM_MB"] = webMB;
  XCloseDisplay(display);
}

void BM_StartUpToStartPage(benchmark::State& state) {
  StartUp(state, {});
}
BENCHMARK(BM_StartUpToStartPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_StartUpToStartPageWithSplash(benchmark::State& state) {
  StartUp(state, {"-splash"});
}
BENCHMARK(BM_StartUpToStartPageWithSplash)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_RemotePingRoundTrip(benchmark::State& state) {
  ztTempDir logs;
  XSetErrorHandler(&IgnoreXError);
  Display* display = XOpenDisplay(Server().display().c_str());
  ztChildProcess lyn(kLyn, {}, Env(), logs.path());
  while (!HasTitle(display, kLoadedTitle) && lyn.Running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ztRemoteClient::Target target;
  target.user = "bench";
  for (auto _ : state) {
    const ztRemoteClient::Result result =
        ztRemoteClient::Send(Server().display().c_str(), "ping()", target);
    if (result.status != 0) state.SkipWithError(result.output.c_str());
  }
  XCloseDisplay(display);
}
BENCHMARK(BM_RemotePingRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
