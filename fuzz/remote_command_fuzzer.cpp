// The remote-control commands a running lyn reads from its window's property, and the answer
// it gives to each (without a platform: no window is opened).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/startup/ztRemoteCommand.h"
#include "platform/startup/ztRemoteService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ztRemoteCommand command;
  if (command.Parse(text)) {
    const std::string target = command.Target();
    if (target.size() > command.arguments.size()) __builtin_trap();
  }
  const std::string answer = ztRemoteService::Execute(text);
  if (answer.size() < 4 || answer[3] != ' ') __builtin_trap();
  return 0;
}
