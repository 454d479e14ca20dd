// ztRemoteCommand: a command of the remote-control protocol, "name(arguments)", as a client
// writes it into "_MOZILLA_COMMAND". Names match without regard to case; the arguments are the
// text between the parentheses, also split at commas.
#ifndef PLATFORM_STARTUP_ZTREMOTECOMMAND_H_
#define PLATFORM_STARTUP_ZTREMOTECOMMAND_H_

#include <string>
#include <vector>

struct ztRemoteCommand {
  std::string name;                // lower case
  std::string arguments;           // the text between the parentheses, trimmed
  std::vector<std::string> parts;  // arguments split at commas, each trimmed

  // False when text is no "name(...)" (the name letters only, the closing parenthesis last).
  bool Parse(const std::string& text);
  // The arguments without a trailing "new-window" or "new-tab" part (how openURL is written
  // when the caller asks for another window).
  std::string Target() const;
};

#endif  // PLATFORM_STARTUP_ZTREMOTECOMMAND_H_
