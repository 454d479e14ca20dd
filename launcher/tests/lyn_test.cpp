// lyn run as the user runs it, under a virtual X server of the test's own: its exits, its
// splash, its first window and the remote control of a running instance.
#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros (None, Bool) would replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/select.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/tests/ztChildNamed.h"
#include "launcher/tests/ztChildProcess.h"
#include "launcher/tests/ztXvfb.h"
#include "testing/ztTempDir.h"

namespace {

const std::string kLyn = ZT_BINARY_DIR "/launcher/lyn";
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

struct Outcome {
  int status;
  std::string out, err;
};

// Polls until done() holds or seconds pass.
bool WaitUntil(const std::function<bool()>& done, double seconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::string TitleOf(Display* display, Window window) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(display, window, &name) && name) title = name;
  if (name) XFree(name);
  return title;
}

// The mapped top-level window whose title is title; None when there is none.
Window FindTitled(Display* display, const std::string& title) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = None;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && TitleOf(display, children[i]) == title) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

// Windows come and go while the test reads them: their errors are not fatal.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*event*/) {
  return 0;
}

class LynTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_x.display().empty()) << "Xvfb did not start";
    XSetErrorHandler(&IgnoreXError);
    m_pDisplay = XOpenDisplay(m_x.display().c_str());
    ASSERT_NE(m_pDisplay, nullptr);
  }
  void TearDown() override {
    if (m_pDisplay) XCloseDisplay(m_pDisplay);
  }

  std::vector<std::string> Env() const {
    return {"DISPLAY=" + m_x.display(),
            "XDG_DATA_HOME=" + m_data.path(),
            "LOGNAME=tester",
            "MOZILLA_FIVE_HOME=" + m_home.path(),
            "WEBKIT_DISABLE_COMPOSITING_MODE=1",
            "ASAN_OPTIONS=detect_leaks=0",
            "LC_ALL=C",
            "LANG=C"};
  }
  std::unique_ptr<ztChildProcess> Start(const std::vector<std::string>& args,
                                        std::vector<std::string> extra = {}) const {
    std::vector<std::string> env = Env();
    env.insert(env.end(), extra.begin(), extra.end());
    return std::make_unique<ztChildProcess>(kLyn, args, env, m_logs.path());
  }
  Outcome Run(const std::vector<std::string>& args, std::vector<std::string> extra = {}) const {
    auto child = Start(args, std::move(extra));
    const int status = child->Wait();
    return {status, child->Output(), child->Errors()};
  }
  // Runs lyn with a remote command until an instance answers it.
  Outcome RemoteWhenUp(const std::string& command) const {
    Outcome outcome{};
    WaitUntil([&] {
      outcome = Run({"-remote", command});
      return outcome.status != 2;
    });
    return outcome;
  }
  Window WaitForTitle(const std::string& title) const {
    Window window = None;
    WaitUntil([&] { return (window = FindTitled(m_pDisplay, title)) != None; });
    return window;
  }

  ztXvfb m_x{kScreenWidth, kScreenHeight};
  ztTempDir m_data, m_home, m_logs;
  Display* m_pDisplay = nullptr;
};

TEST_F(LynTest, CommandLineExits) {
  const std::string usage = "Usage: " + kLyn + " [ options ... ] [URL]\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;  // expected to be contained in the output; "" checks nothing
  } cases[] = {
      {{"-h"}, 0, usage, ""},
      {{"--HELP", "-remote"}, 0, "\nlyn options\n", ""},
      {{"-help"}, 0, "  -chrome <url>\tLoad the specified chrome.\n", ""},
      {{"-Version"}, 0, "lyn 1.8.0.7 <developer build>\n", ""},
      {{"-remote"}, 1, "", "Error: -remote requires an argument\n"},
      {{"-no-such-option"}, 1, usage, ""},
      {{"first.html", "second.html"}, 1, usage, ""},
      {{"-width"}, 1, usage, ""},
      {{"-remote", "ping()"}, 2, "", "Error: No running window found.\n"},
      {{"-xinitthreads", "-remote", "ping()"}, 2, "", "Error: No running window found.\n"},
      {{"-CreateProfile", "../elsewhere"}, 1, "", "cannot create the profile '../elsewhere'"},
      {{"-CreateProfile", "work"}, 0, "", ""},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    const std::string line = testing::PrintToString(c.args);
    EXPECT_EQ(outcome.status, c.status) << line << outcome.err;
    EXPECT_NE(outcome.out.find(c.out), std::string::npos) << line << outcome.out;
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << line << outcome.err;
  }
  struct stat folder;
  ASSERT_EQ(stat((m_data.path() + "/ztreader/profiles/work").c_str(), &folder), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  const Outcome noServer = Run({"-remote", "ping()"}, {"DISPLAY=:nothing"});
  EXPECT_EQ(noServer.status, 1);
  EXPECT_EQ(noServer.err, "Error: Failed to connect to X server.\n");
  const Outcome threads = Run({"-remote", "ping()"}, {"MOZILLA_X11_XINITTHREADS=1"});
  EXPECT_EQ(threads.status, 2);
}

TEST_F(LynTest, RemoteControlOfARunningInstance) {
  ASSERT_EQ(Run({"-CreateProfile", "work"}).status, 0);
  auto lyn = Start({"-P", "work", "-UILocale", "fr", "-width", "640", "-height", "480"});
  const Outcome ping = RemoteWhenUp("ping()");
  ASSERT_EQ(ping.status, 0) << ping.err;
  EXPECT_EQ(ping.out, "200 executed command: ping()\n");

  // The start page asks the platform for its profile through the script gateway.
  const Window window = WaitForTitle("lyn - work");
  ASSERT_NE(window, None);
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(m_pDisplay, window, &attributes));
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 480);

  // The instance is found by its program, user and profile.
  EXPECT_EQ(Run({"-remote", "ping()", "-p", "work", "-a", "any"}).status, 0);
  EXPECT_EQ(Run({"-remote", "ping()", "-p", "other"}).status, 2);
  EXPECT_EQ(Run({"-remote", "ping()", "-a", "other"}).status, 2);
  EXPECT_EQ(Run({"-remote", "ping()", "-u", "nobody"}).status, 2);

  // openURL changes the page; a work's page runs no script.
  // Framing one of our pages turns no script on for the article either.
  const std::string page = m_home.Write(
      "page.html",
      "<title>Untrusted</title><script>document.title = 'scripted'</script>"
      "<iframe src='chrome://lyn/content/start.html'></iframe>"
      "<img src='missing.png' onerror=\"setTimeout(() => document.title = 'scripted', 200)\">");
  EXPECT_EQ(Run({"-remote", "openURL(file://" + page + ")"}).status, 0);
  EXPECT_NE(WaitForTitle("Untrusted"), None);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(FindTitled(m_pDisplay, "scripted"), None);

  // zt: addresses are the protocol handler's (reader_window_test reads their pages).
  EXPECT_EQ(Run({"-remote", "openURL(zt://work/article)"}).status, 0);

  // Failures come back as the instance's text.
  const Outcome bogus = Run({"-remote", "bogus(1)"});
  EXPECT_EQ(bogus.status, 1);
  EXPECT_EQ(bogus.err, "Error: Failed to send command: unrecognized command: bogus\n");
  const Outcome script = Run({"-remote", "openURL(javascript:alert(1))"});
  EXPECT_EQ(script.status, 1);

  // Two clients at once each get the answer to their own command.
  auto first = Start({"-remote", "ping()"});
  auto second = Start({"-remote", "lookup(chat)"});
  EXPECT_EQ(first->Wait(), 0);
  EXPECT_EQ(second->Wait(), 0);
  EXPECT_EQ(first->Output(), "200 executed command: ping()\n");
  EXPECT_EQ(second->Output(), "200 executed command: lookup(chat)\n");

  // The first window's start page, for the eye.
  EXPECT_EQ(Run({"-remote", "openURL(chrome://lyn/content/start.html)"}).status, 0);
  EXPECT_NE(WaitForTitle("lyn - work"), None);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string shot = ZT_BINARY_DIR "/test-results/lyn-first-window.png";
  ztChildProcess import("/usr/bin/import", {"-window", "root", shot}, Env(), m_logs.path());
  EXPECT_EQ(import.Wait(), 0);
  EXPECT_FALSE(ztReadFile(shot).empty());
  EXPECT_TRUE(lyn->Running());
}

TEST_F(LynTest, UserInterfaceFollowsTheSystemLocaleWhenThePreferenceSaysSo) {
  // The preference is read from the profile chosen on the command line.
  struct Case {
    const char* prefs;  // the profile's prefs.json, or null for none
    const char* title;  // of the reader's page opened on no work
  } cases[] = {{"{\"intl.locale.matchOS\": true}", "Erreur: unknown interface ztIReaderWork"},
               {"{\"intl.locale.matchOS\": false}", "Error: unknown interface ztIReaderWork"},
               {nullptr, "Error: unknown interface ztIReaderWork"}};
  ASSERT_EQ(Run({"-CreateProfile", "local"}).status, 0);
  for (const Case& c : cases) {
    const std::string file = m_data.path() + "/ztreader/profiles/local/prefs.json";
    std::remove(file.c_str());
    if (c.prefs) m_data.Write("ztreader/profiles/local/prefs.json", c.prefs);
    auto lyn =
        Start({"-P", "local", "chrome://lyn/content/reader/reader.html"}, {"LC_ALL=fr_FR.UTF-8"});
    EXPECT_NE(WaitForTitle(c.title), None) << (c.prefs ? c.prefs : "no preferences");
    lyn.reset();
    WaitUntil([&] { return FindTitled(m_pDisplay, c.title) == None; });
  }
}

// The value of name in a /proc/<pid>/environ block; nullopt when it is not set.
std::optional<std::string> ValueIn(const std::string& environment, const std::string& name) {
  const std::string key = name + "=";
  std::istringstream entries(environment);
  for (std::string entry; std::getline(entries, entry, '\0');) {
    if (entry.compare(0, key.size(), key) == 0) return entry.substr(key.size());
  }
  return std::nullopt;
}

TEST_F(LynTest, GLDriversStayOutOfLynAndInTheWebProcess) {
  // lyn keeps the GL drivers out of its own process while the toolkit starts; the web process,
  // which draws the pages, gets the environment lyn was given, whatever the user set.
  struct Case {
    std::optional<std::string> gdkGL, eglVendors;
  } cases[] = {{std::nullopt, std::nullopt},
               {"gles", "/usr/share/glvnd/egl_vendor.d/50_mesa.json"}};
  for (const Case& c : cases) {
    std::vector<std::string> extra;
    if (c.gdkGL) extra.push_back("GDK_GL=" + *c.gdkGL);
    if (c.eglVendors) extra.push_back("__EGL_VENDOR_LIBRARY_FILENAMES=" + *c.eglVendors);
    SCOPED_TRACE(testing::PrintToString(extra));
    auto lyn = Start({}, extra);
    // The start page's title names the profile once its script had the platform's answer.
    ASSERT_NE(WaitForTitle("lyn - default"), None);
    const std::string maps = ztReadFile("/proc/" + std::to_string(lyn->pid()) + "/maps");
    ASSERT_FALSE(maps.empty());
    for (const char* driver : {"libEGL_mesa", "libGLX_mesa", "_dri.so", "libLLVM"}) {
      EXPECT_EQ(maps.find(driver), std::string::npos) << driver;
    }
    const pid_t web = ztChildNamed(lyn->pid(), "WebKitWebProces");
    ASSERT_NE(web, 0);
    const std::string environment = ztReadFile("/proc/" + std::to_string(web) + "/environ");
    EXPECT_EQ(ValueIn(environment, "GDK_GL"), c.gdkGL);
    EXPECT_EQ(ValueIn(environment, "__EGL_VENDOR_LIBRARY_FILENAMES"), c.eglVendors);
    EXPECT_EQ(ValueIn(environment, "LOGNAME"), "tester");
    lyn.reset();
    WaitUntil([&] { return FindTitled(m_pDisplay, "lyn - default") == None; });
  }
}

// Asks a window to close, as a window manager does when the user closes it.
void Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

TEST_F(LynTest, SilentInstanceOpensAWindowOnRequestAndEndsWithIt) {
  auto lyn = Start({"-silent"});
  const Outcome ping = RemoteWhenUp("ping()");
  ASSERT_EQ(ping.status, 0) << ping.err;
  EXPECT_EQ(FindTitled(m_pDisplay, "lyn - default"), None);
  EXPECT_EQ(Run({"-remote", "openURL(chrome://lyn/content/start.html)"}).status, 0);
  const Window window = WaitForTitle("lyn - default");
  ASSERT_NE(window, None);
  Close(m_pDisplay, window);
  EXPECT_EQ(lyn->Wait(), 0);
}

TEST_F(LynTest, ProfileManagerDialog) {
  struct Case {
    const char* typed;  // into the dialog, before the key
    const char* key;
    const char* title;  // of the first window then, or null when lyn ends
  } cases[] = {{"reading", "Return", "lyn - reading"}, {nullptr, "Escape", nullptr}};
  for (const Case& c : cases) {
    auto lyn = Start({"-ProfileManager"});
    const Window dialog = WaitForTitle("lyn - Choose User Profile");
    ASSERT_NE(dialog, None);
    // A window just shown takes keys only once GTK has handled its mapping.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string id = std::to_string(dialog);
    std::vector<std::vector<std::string>> commands = {{"windowfocus", "--sync", id}};
    // Keys go through XTEST to the focused dialog: one sent to the window itself would meet
    // it destroyed between press and release.
    if (c.typed) commands.push_back({"type", c.typed});
    commands.push_back({"key", c.key});
    for (const auto& command : commands) {
      ztChildProcess xdotool("/usr/bin/xdotool", command, Env(), m_logs.path());
      EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }
    if (c.title) {
      EXPECT_NE(WaitForTitle(c.title), None);
      EXPECT_EQ(Run({"-remote", "ping()", "-p", "reading"}).status, 0);
    } else {
      EXPECT_TRUE(WaitUntil([&] { return !lyn->Running(); }, 10));
      EXPECT_EQ(lyn->Wait(), 0);
    }
  }
}

// Reads the map events of top-level windows until the splash has gone or time runs out.
class MapWatcher {
 public:
  explicit MapWatcher(Display* display) : m_pDisplay(display) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
  }

  struct Seen {
    Window splash = None;
    int x = 0, y = 0, width = 0, height = 0;
    bool windowMapped = false;
    bool splashGoneAfterWindow = false;
  };

  Seen Watch(double seconds) {
    Seen seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!seen.splashGoneAfterWindow && std::chrono::steady_clock::now() < end) {
      if (!XPending(m_pDisplay)) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(m_pDisplay), &fds);
        timeval wait{0, 50000};
        select(ConnectionNumber(m_pDisplay) + 1, &fds, nullptr, nullptr, &wait);
        continue;
      }
      XEvent event;
      XNextEvent(m_pDisplay, &event);
      Take(event, &seen);
    }
    return seen;
  }

 private:
  void Take(const XEvent& event, Seen* seen) {
    if (event.type == MapNotify) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(m_pDisplay, event.xmap.window, &attributes)) return;
      if (attributes.override_redirect && seen->splash == None && !seen->windowMapped) {
        seen->splash = event.xmap.window;
        seen->x = attributes.x;
        seen->y = attributes.y;
        seen->width = attributes.width;
        seen->height = attributes.height;
      } else if (!attributes.override_redirect) {
        seen->windowMapped = true;
      }
    } else if ((event.type == UnmapNotify && event.xunmap.window == seen->splash) ||
               (event.type == DestroyNotify && event.xdestroywindow.window == seen->splash)) {
      seen->splashGoneAfterWindow = seen->windowMapped;
    }
  }

  Display* m_pDisplay;
};

TEST_F(LynTest, SplashCentredAndGoneWhenTheFirstWindowMaps) {
  // Each image is added to MOZILLA_FIVE_HOME beside the ones before: XPM comes first.
  struct Case {
    const char* image;  // null for the built-in one
    int width, height;
  } cases[] = {{nullptr, 390, 261}, {"splash.png", 200, 100}, {"splash.xpm", 120, 80}};
  for (const Case& c : cases) {
    if (c.image) {
      const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
      ztChildProcess convert("/usr/bin/convert",
                             {"-size", size, "xc:#336699", m_home.File(c.image)}, Env(),
                             m_logs.path());
      ASSERT_EQ(convert.Wait(), 0);
    }
    MapWatcher watcher(m_pDisplay);
    auto lyn = Start({"-splash"});
    const MapWatcher::Seen seen = watcher.Watch(20);
    SCOPED_TRACE(c.image ? c.image : "built-in");
    ASSERT_NE(seen.splash, None);
    EXPECT_EQ(seen.width, c.width);
    EXPECT_EQ(seen.height, c.height);
    EXPECT_EQ(seen.x, kScreenWidth / 2 - c.width / 2);
    EXPECT_EQ(seen.y, kScreenHeight / 2 - c.height / 2);
    EXPECT_TRUE(seen.windowMapped);
    EXPECT_TRUE(seen.splashGoneAfterWindow);
  }
}

// An instance played by the test on a window of its own: it answers a client's command with
// a script of responses, each written once the client has taken the one before.
class FakeInstance {
 public:
  // framed: the window lies inside another top-level window, as a window manager's frame
  // holds it.
  FakeInstance(Display* display, const std::string& version, bool framed = false)
      : m_pDisplay(display) {
    const Window root = DefaultRootWindow(display);
    if (framed) m_frame = XCreateSimpleWindow(display, root, 0, 0, 20, 20, 0, 0, 0);
    m_window = XCreateSimpleWindow(display, framed ? m_frame : root, 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(display, m_window, PropertyChangeMask);
    Set("_LYN_VERSION", version);
    Set("_MOZILLA_USER", "tester");
    Set("_MOZILLA_PROGRAM", "lyn");
    XSync(display, False);
  }
  ~FakeInstance() {
    if (m_window != None) XDestroyWindow(m_pDisplay, m_window);
    if (m_frame != None) XDestroyWindow(m_pDisplay, m_frame);
    XSync(m_pDisplay, False);
  }

  void Set(const char* name, const std::string& value, Atom type = XA_STRING) {
    XChangeProperty(m_pDisplay, m_window, XInternAtom(m_pDisplay, name, False), type, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(value.data()),
                    static_cast<int>(value.size()));
    XFlush(m_pDisplay);
  }
  void Remove(const char* name) {
    XDeleteProperty(m_pDisplay, m_window, XInternAtom(m_pDisplay, name, False));
    XFlush(m_pDisplay);
  }
  bool Has(const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_pDisplay, m_window, XInternAtom(m_pDisplay, name, False), 0, 1024, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
  }

  // Waits for a command, takes it and plays the responses, each after the client has taken
  // the one before ("destroy" ends the window, a response starting with '#' is written with
  // the type INTEGER); the command, or "" on time-out.
  std::string Serve(const std::vector<std::string>& responses) {
    std::string command;
    if (!WaitFor("_MOZILLA_COMMAND", PropertyNewValue)) return command;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_pDisplay, m_window, XInternAtom(m_pDisplay, "_MOZILLA_COMMAND", False), 0,
                       1024, True, XA_STRING, &type, &format, &count, &after, &data);
    if (data) {
      command.assign(reinterpret_cast<const char*>(data), count);
      XFree(data);
    }
    for (size_t i = 0; i < responses.size(); ++i) {
      const std::string& response = responses[i];
      if (response == "destroy") {
        XDestroyWindow(m_pDisplay, m_window);
        m_window = None;
        XFlush(m_pDisplay);
        break;
      }
      if (response[0] == '#') {
        Set("_MOZILLA_RESPONSE", response.substr(1), XA_INTEGER);
      } else {
        Set("_MOZILLA_RESPONSE", response);
      }
      if (i + 1 < responses.size() && !WaitFor("_MOZILLA_RESPONSE", PropertyDelete)) break;
    }
    return command;
  }

 private:
  bool WaitFor(const char* name, int state) {
    const Atom atom = XInternAtom(m_pDisplay, name, False);
    return WaitUntil(
        [&] {
          XEvent event;
          while (XCheckWindowEvent(m_pDisplay, m_window, PropertyChangeMask, &event)) {
            if (event.xproperty.atom == atom && event.xproperty.state == state) return true;
          }
          return false;
        },
        10);
  }

  Display* m_pDisplay;
  Window m_frame = None;
  Window m_window = None;
};

TEST_F(LynTest, RemoteClientFollowsTheProtocol) {
  const std::string failed = "Error: Failed to send command: ";
  struct Case {
    const char* version;
    std::vector<std::string> responses;
    int status;
    std::string output;
    bool framed = false;
  } cases[] = {
      {"5.1", {"100 working", "150 still working", "200 done"}, 0, "200 done\n"},
      {"5.1", {"200 found in its frame"}, 0, "200 found in its frame\n", true},
      {"5.9", {"404 no such page"}, 1, failed + "no such page\n"},
      {"5.1", {"500"}, 1, failed + "No response included.\n"},
      {"5.1", {"ok"}, 1, failed + "Server returned invalid data in response.\n"},
      {"5.1", {"#200"}, 1, failed + "Internal error reading response from window.\n"},
      {"5.1", {"destroy"}, 1, failed + "Window was destroyed while reading response.\n"},
      {"6.0", {}, 2, "Error: No running window found.\n"},
      {"5.0", {}, 2, "Error: No running window found.\n"},
      {"x", {}, 2, "Error: No running window found.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + std::string(" ") + testing::PrintToString(c.responses));
    FakeInstance instance(m_pDisplay, c.version, c.framed);
    auto client = Start({"-remote", "openURL(zt://w/a)"});
    if (c.status != 2) {
      EXPECT_EQ(instance.Serve(c.responses), "openURL(zt://w/a)");
    }
    EXPECT_EQ(client->Wait(), c.status);
    EXPECT_EQ(c.status == 0 ? client->Output() : client->Errors(), c.output);
  }

  // A client waits while another holds the lock, and removes its own when done.
  FakeInstance instance(m_pDisplay, "5.1");
  instance.Set("_MOZILLA_LOCK", "pid1@elsewhere");
  auto client = Start({"-remote", "ping()"});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(client->Running());
  EXPECT_FALSE(instance.Has("_MOZILLA_COMMAND"));
  instance.Remove("_MOZILLA_LOCK");
  EXPECT_EQ(instance.Serve({"200 pong"}), "ping()");
  EXPECT_EQ(client->Wait(), 0);
  EXPECT_FALSE(instance.Has("_MOZILLA_LOCK"));
}

}  // namespace
