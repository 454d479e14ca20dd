// ztRemoteClient: the client side of the X remote-control protocol, as "lyn -remote" runs it:
// finds the instance's window, takes the lock, writes the command and waits for the answer.
#ifndef LAUNCHER_ZTREMOTECLIENT_H_
#define LAUNCHER_ZTREMOTECLIENT_H_

#include <X11/Xlib.h>

#include <string>

class ztRemoteClient {
 public:
  struct Target {
    std::string program = "lyn";  // "any" matches every program
    std::string user;             // empty: ztRemoteUser()
    std::string profile;          // empty: any profile
  };
  struct Result {
    int status = 0;      // the process's exit status: 0, 1 or 2
    std::string output;  // the response on success, else the error line
  };

  // Sends command to the instance target names on the display named by display (null: $DISPLAY).
  static Result Send(const char* display, const std::string& command, const Target& target);

 private:
  enum AtomIndex {
    VERSION,
    LOCK,
    COMMAND,
    RESPONSE,
    WM_STATE,
    USER,
    PROFILE,
    PROGRAM,
    COMMANDLINE,
    ATOM_COUNT
  };

  explicit ztRemoteClient(Display* display);
  ~ztRemoteClient();

  // The last window in stacking order, among root's children and their descendants, that
  // matches target; None when there is none.
  Window Find(Window parent, const Target& target);
  bool Matches(Window window, const Target& target);
  // The text of a string property; false when the window has none (or is gone).
  bool Read(Window window, Atom property, bool remove, std::string* text);
  // False when the window went away while waiting.
  bool Lock(Window window);
  void Unlock(Window window);
  // Writes the command and waits for the final answer; the error text on failure.
  bool Exchange(Window window, const std::string& command, std::string* answer);

  Display* m_pDisplay;
  Atom m_atoms[ATOM_COUNT];
  std::string m_sLock;
};

#endif  // LAUNCHER_ZTREMOTECLIENT_H_
