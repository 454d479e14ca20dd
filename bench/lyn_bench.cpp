// lyn under a virtual X server: start-up until the start page has loaded, run its script and
// painted the profile it asked of the platform through the script gateway (its title then
// names the profile), with and without the splash; the peak memory of lyn and of its web
// process; and the round trip of a remote command to a running instance.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

// After the benchmark library, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include "launcher/tests/ztChildNamed.h"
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

// A memory figure of /proc/<pid>/<file> ("status": "VmHWM:", "VmRSS:", "RssAnon:";
// "smaps_rollup": "Pss:") in MB; 0 when unreadable.
double ProcMB(pid_t pid, const char* file, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, field.size(), field) == 0) {
      return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
    }
  }
  return 0;
}

void StartUp(benchmark::State& state, std::vector<std::string> args) {
  XSetErrorHandler(&IgnoreXError);
  Display* display = XOpenDisplay(Server().display().c_str());
  ztTempDir logs;
  // Most of lyn's resident pages are the web engine's library code, shared with the web
  // process: its proportional share (Pss) and its anonymous part say what is its own.
  double lynMB = 0, lynRssMB = 0, lynPssMB = 0, lynOwnMB = 0, webMB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ztChildProcess lyn(kLyn, args, Env(), logs.path());
    while (!HasTitle(display, kLoadedTitle) && lyn.Running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    lynMB = ProcMB(lyn.pid(), "status", "VmHWM:");
    lynRssMB = ProcMB(lyn.pid(), "status", "VmRSS:");
    lynPssMB = ProcMB(lyn.pid(), "smaps_rollup", "Pss:");
    lynOwnMB = ProcMB(lyn.pid(), "status", "RssAnon:");
    webMB = ProcMB(ztChildNamed(lyn.pid(), "WebKitWebProces"), "status", "VmHWM:");
  }
  state.counters["lyn_VmHWM_MB"] = lynMB;
  state.counters["lyn_VmRSS_MB"] = lynRssMB;
  state.counters["lyn_Pss_MB"] = lynPssMB;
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
