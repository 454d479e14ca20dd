/*
 * Runs one remote command against a running instance through X window properties. Send opens the
 * display and builds a client, which interns the protocol's atoms and makes a lock name. It then
 * walks the window tree for a window whose version, program, user and profile properties match,
 * and locks it, exchanges the command and unlocks it. Lock and Exchange wait on property and
 * destroy events, which Send selects on the window before locking. The client owns the display it
 * is given and closes it when destroyed.
 */
#include "launcher/ztRemoteClient.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/startup/ztRemoteProtocol.h"

namespace {

// The order must follow AtomIndex, since XInternAtoms fills m_atoms in this order.
const char* const kAtomNames[] = {ZT_REMOTE_VERSION_PROP,
                                  ZT_REMOTE_LOCK_PROP,
                                  ZT_REMOTE_COMMAND_PROP,
                                  ZT_REMOTE_RESPONSE_PROP,
                                  "WM_STATE",
                                  ZT_REMOTE_USER_PROP,
                                  ZT_REMOTE_PROFILE_PROP,
                                  ZT_REMOTE_PROGRAM_PROP,
                                  ZT_REMOTE_COMMANDLINE_PROP};

// Windows may go between listing and reading them: their errors are not fatal.
int IgnoreError(Display* /*display*/, XErrorEvent* /*event*/) {
  return 0;
}

bool VersionAccepted(const std::string& text) {
  char* end = nullptr;
  const double version = std::strtod(text.c_str(), &end);
  // Accepts versions from 5.1 up to but not including 6: "5.1" and "5.9" pass, "6.0" and "4" fail,
  // and text without a leading number fails.
  return end != text.c_str() && version >= 5.1 && version < 6;
}

// A response starts with a three-digit code.
bool WellFormed(const std::string& response) {
  // Text shorter than three bytes cannot hold a code and is rejected.
  if (response.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (response[i] < '0' || response[i] > '9') return false;
  }
  return true;
}

// The text after a response's three-digit code, or "No response included.".
std::string TextOf(const std::string& response) {
  // Skips the code and one separator byte: "500 Bad" gives "Bad", while "500" or "500 " gives the
  // fallback.
  return response.size() > 4 ? response.substr(4) : "No response included.";
}

}  // namespace

ztRemoteClient::ztRemoteClient(Display* display) : m_pDisplay(display) {
  // Interns all atoms in one request; False here means atoms that do not exist yet are created.
  XInternAtoms(display, const_cast<char**>(kAtomNames), ATOM_COUNT, False, m_atoms);
  char host[256] = "";
  // One byte is left for a terminating NUL in case the name is cut short. The lock name becomes,
  // for example, "pid1234@host".
  gethostname(host, sizeof host - 1);
  m_sLock = "pid" + std::to_string(getpid()) + "@" + host;
}

ztRemoteClient::~ztRemoteClient() {
  // The client owns the display, so Send's returns after constructing it still close the
  // connection.
  XCloseDisplay(m_pDisplay);
}

ztRemoteClient::Result ztRemoteClient::Send(const char* display, const std::string& command,
                                            const Target& target) {
  Display* opened = XOpenDisplay(display);
  if (!opened) return {1, "Error: Failed to connect to X server."};
  // Installed for the whole process before the tree walk, so requests on windows that vanish
  // meanwhile do not end the process.
  XSetErrorHandler(&IgnoreError);
  ztRemoteClient client(opened);
  Target wanted = target;
  // An empty user is filled in before matching, since Matches compares the user property exactly.
  if (wanted.user.empty()) wanted.user = ztRemoteUser();
  const Window window = client.Find(DefaultRootWindow(opened), wanted);
  if (window == None) return {2, "Error: No running window found."};
  // Events are selected before locking, so no lock release, command pickup or destroy notification
  // is missed.
  XSelectInput(opened, window, PropertyChangeMask | StructureNotifyMask);
  std::string answer;
  bool sent = client.Lock(window);
  if (!sent) {
    // Lock fails only when the window is destroyed while waiting.
    answer = "Window was destroyed while reading response.";
  } else {
    sent = client.Exchange(window, command, &answer);
    // Unlock runs whatever Exchange returned, so a failed exchange does not leave this client's
    // lock on the window.
    client.Unlock(window);
  }
  // Exit status 1 for a failed send, 2 when no window matched, and 0 with the answer on success.
  if (!sent) return {1, "Error: Failed to send command: " + answer};
  return {0, answer};
}

bool ztRemoteClient::Read(Window window, Atom property, bool remove, std::string* text) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length argument counts 32-bit units, so at most kZtRemoteMaxCommand bytes are read. With
  // remove true, the server deletes the property once it has been read.
  const int status = XGetWindowProperty(m_pDisplay, window, property, 0, kZtRemoteMaxCommand / 4,
                                        remove, XA_STRING, &type, &format, &count, &after, &data);
  // Only 8-bit STRING properties count; any other type or format is reported as absent.
  const bool found = status == Success && data && type == XA_STRING && format == 8;
  if (found) text->assign(reinterpret_cast<const char*>(data), count);
  // Xlib can return data even when the type does not match, so it is freed whenever present.
  if (data) XFree(data);
  return found;
}

bool ztRemoteClient::Matches(Window window, const Target& target) {
  std::string version, program, user, profile;
  // A window without an accepted version property is rejected before any other property is read.
  if (!Read(window, m_atoms[VERSION], false, &version) || !VersionAccepted(version)) return false;
  // The program "any" skips reading the program property altogether.
  if (target.program != "any" &&
      (!Read(window, m_atoms[PROGRAM], false, &program) || program != target.program)) {
    return false;
  }
  if (!Read(window, m_atoms[USER], false, &user) || user != target.user) return false;
  // An empty profile matches any window, even one with no profile property.
  return target.profile.empty() ||
         (Read(window, m_atoms[PROFILE], false, &profile) && profile == target.profile);
}

Window ztRemoteClient::Find(Window parent, const Target& target) {
  Window root = None, parentOut = None, *children = nullptr;
  unsigned int count = 0;
  // A failed query, such as for a window that has gone, ends this branch with None.
  if (!XQueryTree(m_pDisplay, parent, &root, &parentOut, &children, &count)) return None;
  Window found = None;
  // Children come bottom first: the last match is the top-most.
  for (unsigned int i = 0; i < count; ++i) {
    if (Matches(children[i], target)) {
      found = children[i];
    } else if (Window inner = Find(children[i], target)) {
      found = inner;
    }
  }
  if (children) XFree(children);
  return found;
}

bool ztRemoteClient::Lock(Window window) {
  for (;;) {
    // The server grab makes reading and then writing the lock atomic with respect to other
    // clients.
    XGrabServer(m_pDisplay);
    std::string holder;
    // Any readable lock property means another client holds the lock.
    const bool held = Read(window, m_atoms[LOCK], false, &holder);
    if (!held) {
      XChangeProperty(m_pDisplay, window, m_atoms[LOCK], XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(m_sLock.data()),
                      static_cast<int>(m_sLock.size()));
    }
    XUngrabServer(m_pDisplay);
    // Events queued before the lock was taken speak of other clients' exchanges.
    XSync(m_pDisplay, True);
    if (!held) return true;
    XEvent event;
    // Waits until the holder deletes the lock, then loops to try again. A destroyed window ends
    // the wait with false.
    do {
      XWindowEvent(m_pDisplay, window, PropertyChangeMask | StructureNotifyMask, &event);
      if (event.type == DestroyNotify) return false;
    } while (!(event.type == PropertyNotify && event.xproperty.atom == m_atoms[LOCK] &&
               event.xproperty.state == PropertyDelete));
  }
}

void ztRemoteClient::Unlock(Window window) {
  XGrabServer(m_pDisplay);
  std::string holder;
  // The lock is deleted only if it still carries this client's name, so a lock another client took
  // is left alone.
  if (Read(window, m_atoms[LOCK], false, &holder) && holder == m_sLock) {
    XDeleteProperty(m_pDisplay, window, m_atoms[LOCK]);
  }
  XUngrabServer(m_pDisplay);
  // Flushes so the deletion reaches the server now, since this client may send nothing more.
  XFlush(m_pDisplay);
}

bool ztRemoteClient::Exchange(Window window, const std::string& command, std::string* answer) {
  // Replaces any earlier command on the window. Its later deletion is what marks the command as
  // taken below.
  XChangeProperty(m_pDisplay, window, m_atoms[COMMAND], XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(command.data()),
                  static_cast<int>(command.size()));
  bool taken = false;
  for (;;) {
    XEvent event;
    XWindowEvent(m_pDisplay, window, PropertyChangeMask | StructureNotifyMask, &event);
    if (event.type == DestroyNotify) {
      *answer = "Window was destroyed while reading response.";
      return false;
    }
    if (event.type != PropertyNotify) continue;
    const XPropertyEvent& change = event.xproperty;
    // A response counts only after the command was taken, so a new-value event that comes before
    // that is ignored.
    if (change.atom == m_atoms[COMMAND] && change.state == PropertyDelete) taken = true;
    if (!taken || change.atom != m_atoms[RESPONSE] || change.state != PropertyNewValue) continue;
    std::string response;
    // Reads with remove, so each later response raises a fresh new-value event.
    if (!Read(window, m_atoms[RESPONSE], true, &response)) {
      *answer = "Internal error reading response from window.";
      return false;
    }
    if (!WellFormed(response)) {
      *answer = "Server returned invalid data in response.";
      return false;
    }
    if (response[0] == '1') continue;  // progress: the final answer follows
    *answer = response[0] == '2' ? response : TextOf(response);
    return response[0] == '2';
  }
}
