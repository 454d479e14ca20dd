/*
 * Serves the instance's side of the X remote-control protocol. Startup creates and realizes a
 * hidden GTK window, asks for its property-change events, publishes the version, user, profile and
 * program properties, and installs Filter on it. When a client writes the command property, Filter
 * calls Answer, which reads and deletes the property, runs Execute on its text and writes the
 * reply into the response property. Execute dispatches on the parsed name to Open or LookUp, both
 * of which reach windows through the window watcher service. Shutdown, also run by the destructor,
 * removes the filter and destroys the window.
 */
#include "platform/startup/ztRemoteService.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <cctype>

#include "platform/startup/ztIWindowWatcher.h"
#include "platform/startup/ztRemoteProtocol.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/ztPercentEncode.h"

namespace {

// The features given to windows opened from a remote command; "dialog=no" keeps them ordinary
// windows.
const char kNewWindowFeatures[] = "chrome,dialog=no,all";

// A URL a client may open: a scheme of letters, digits, '+', '-' or '.', not "javascript"
// (which would run in the page shown, possibly one of ours).
bool Openable(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(url[0]))) {
    return false;
  }
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme != "javascript";
}

}  // namespace

ztRemoteService::~ztRemoteService() {
  Shutdown();
}

nsresult ztRemoteService::Startup(const char* appName, const char* profileName) {
  if (!appName) return NS_ERROR_INVALID_ARG;
  // A second Startup is refused while the hidden window exists.
  if (m_pHidden) return NS_ERROR_ALREADY_INITIALIZED;
  // The protocol lives in X window properties, so a non-X display gets no remote service.
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) return NS_ERROR_NOT_INITIALIZED;
  m_pHidden = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(m_pHidden), appName);
  // Realizing without showing gives the widget an X window that can carry the properties.
  gtk_widget_realize(m_pHidden);
  GdkWindow* window = gtk_widget_get_window(m_pHidden);
  // Without the property-change mask the server sends no PropertyNotify, and Filter would never
  // see a command.
  gdk_window_set_events(
      window, static_cast<GdkEventMask>(gdk_window_get_events(window) | GDK_PROPERTY_CHANGE_MASK));
  SetProperty(ZT_REMOTE_VERSION_PROP, ZT_REMOTE_VERSION);
  SetProperty(ZT_REMOTE_USER_PROP, ztRemoteUser());
  SetProperty(ZT_REMOTE_PROFILE_PROP, profileName ? profileName : "");
  SetProperty(ZT_REMOTE_PROGRAM_PROP, appName);
  gdk_window_add_filter(window, &Filter, this);
  return NS_OK;
}

nsresult ztRemoteService::Shutdown() {
  if (!m_pHidden) return NS_OK;
  gdk_window_remove_filter(gtk_widget_get_window(m_pHidden), &Filter, this);
  gtk_widget_destroy(m_pHidden);
  m_pHidden = nullptr;
  return NS_OK;
}

void ztRemoteService::SetProperty(const char* name, const std::string& value) {
  GdkWindow* window = gtk_widget_get_window(m_pHidden);
  Display* display = GDK_WINDOW_XDISPLAY(window);
  XChangeProperty(display, GDK_WINDOW_XID(window), XInternAtom(display, name, False), XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(value.data()),
                  static_cast<int>(value.size()));
}

// Consumes only new values of the command property; deletions, including the one Answer causes,
// and other properties pass on to GDK.
GdkFilterReturn ztRemoteService::Filter(GdkXEvent* xevent, GdkEvent* /*event*/, gpointer self) {
  const XEvent* event = static_cast<const XEvent*>(xevent);
  if (event->type != PropertyNotify || event->xproperty.state != PropertyNewValue) {
    return GDK_FILTER_CONTINUE;
  }
  if (event->xproperty.atom !=
      XInternAtom(event->xproperty.display, ZT_REMOTE_COMMAND_PROP, False)) {
    return GDK_FILTER_CONTINUE;
  }
  static_cast<ztRemoteService*>(self)->Answer();
  return GDK_FILTER_REMOVE;
}

void ztRemoteService::Answer() {
  GdkWindow* window = gtk_widget_get_window(m_pHidden);
  Display* display = GDK_WINDOW_XDISPLAY(window);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // X errors during the read, for example from a property already gone, are trapped and ignored
  // rather than reported.
  gdk_x11_display_error_trap_push(gdk_window_get_display(window));
  // Offset and length count 32-bit units, so kZtRemoteMaxCommand / 4 reads at most 65536 bytes;
  // the delete flag True removes the property in the same request.
  const int status = XGetWindowProperty(
      display, GDK_WINDOW_XID(window), XInternAtom(display, ZT_REMOTE_COMMAND_PROP, False), 0,
      kZtRemoteMaxCommand / 4, True, XA_STRING, &type, &format, &count, &after, &data);
  gdk_x11_display_error_trap_pop_ignored(gdk_window_get_display(window));
  std::string answer;
  if (status != Success || !data || format != 8) {
    // Deleted meanwhile or of another type: nothing to answer.
    if (data) XFree(data);
    return;
  }
  // Bytes left beyond the limit refuse the whole command rather than running a truncated one.
  if (after != 0) {
    answer = "500 command not parseable";
  } else {
    answer = Execute(std::string(reinterpret_cast<const char*>(data), count));
  }
  XFree(data);
  SetProperty(ZT_REMOTE_RESPONSE_PROP, answer);
  // Flushes so the response reaches the server now instead of with the next request GDK sends.
  XFlush(display);
}

// Example: "ping()" gives "200 executed command: ping()", and "foo(x)" gives "501 unrecognized
// command: foo". Success echoes the raw text.
std::string ztRemoteService::Execute(const std::string& text) {
  ztRemoteCommand command;
  if (!command.Parse(text)) return "500 command not parseable";
  std::string failure;
  if (command.name == "ping") {
    failure.clear();
  } else if (command.name == "openurl") {
    failure = Open(command, command.Target());
  } else if (command.name == "lookup") {
    // A lookup without a word is answered as unparseable.
    if (command.arguments.empty()) return "500 command not parseable";
    // The word goes to an existing reader first; the lookup page is opened only when no window can
    // show it.
    if (!LookUp(command.arguments)) {
      failure = Open(command, "zt://lookup/" + ztPercentEncode(command.arguments));
    }
  } else {
    return "501 unrecognized command: " + command.name;
  }
  if (!failure.empty()) return "509 internal error: " + failure;
  return "200 executed command: " + text;
}

// The reader of the first window shows the word, when the window shows a reader.
bool ztRemoteService::LookUp(const std::string& word) {
  nsCOMPtr<ztIWindowWatcher> watcher = ztServiceOf<ztIWindowWatcher>(ZT_WINDOW_WATCHER_CONTRACTID);
  PRUint32 window = 0;
  return watcher && NS_SUCCEEDED(watcher->GetFirstWindow(&window)) &&
         NS_SUCCEEDED(watcher->LookUp(window, word.c_str()));
}

// Returns an empty string on success, else the reason Execute puts after "509 internal error: ".
std::string ztRemoteService::Open(const ztRemoteCommand& command, const std::string& url) {
  if (!Openable(url)) return "no URL to open";
  nsCOMPtr<ztIWindowWatcher> watcher = ztServiceOf<ztIWindowWatcher>(ZT_WINDOW_WATCHER_CONTRACTID);
  if (!watcher) return "no window watcher";
  PRUint32 window = 0;
  // Target differs from the arguments only when the last part is "new-window" or "new-tab", so
  // both ask for a new window.
  const bool fresh = command.Target() != command.arguments;
  // With no window open, it falls through and opens one.
  if (!fresh && NS_SUCCEEDED(watcher->GetFirstWindow(&window))) {
    return NS_SUCCEEDED(watcher->LoadURL(window, url.c_str())) ? "" : "cannot load the URL";
  }
  return NS_SUCCEEDED(watcher->OpenWindow(url.c_str(), "_blank", kNewWindowFeatures, &window))
             ? ""
             : "cannot open a window";
}
