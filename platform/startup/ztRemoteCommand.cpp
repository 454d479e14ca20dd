/*
 * Parses the remote protocol's "name(arguments)" text into a lower-case name, the trimmed argument
 * text and its comma-separated parts; Target strips a trailing "new-window" or "new-tab" part from
 * the arguments.
 */
#include "platform/startup/ztRemoteCommand.h"

#include <cctype>

namespace {

// The whitespace trimmed from the whole command and from each argument.
const char kSpace[] = " \t\r\n";

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

bool ztRemoteCommand::Parse(const std::string& text) {
  const std::string command = Trim(text);
  const size_t open = command.find('(');
  if (open == std::string::npos || open == 0 || command.back() != ')') return false;
  name.clear();
  for (size_t i = 0; i < open; ++i) {
    const unsigned char c = static_cast<unsigned char>(command[i]);
    if (!std::isalpha(c)) return false;
    name += static_cast<char>(std::tolower(c));
  }
  // Everything between the first '(' and the final ')', so inner parentheses stay in the
  // arguments.
  arguments = Trim(command.substr(open + 1, command.size() - open - 2));
  parts.clear();
  if (arguments.empty()) return true;
  size_t start = 0;
  // Empty pieces are kept: "a,,b" gives three parts, the middle one empty.
  for (size_t comma; (comma = arguments.find(',', start)) != std::string::npos; start = comma + 1) {
    parts.push_back(Trim(arguments.substr(start, comma - start)));
  }
  parts.push_back(Trim(arguments.substr(start)));
  return true;
}

std::string ztRemoteCommand::Target() const {
  if (parts.size() < 2 || (parts.back() != "new-window" && parts.back() != "new-tab")) {
    return arguments;
  }
  return Trim(arguments.substr(0, arguments.rfind(',')));
}
