// lyn's command line: the input is cut at NUL bytes into arguments, read by the launcher's
// own reading, by the command-line service's strict reading, and as window sizes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "launcher/ztLauncherOptions.h"
#include "platform/startup/ztArgumentList.h"
#include "platform/startup/ztWindowFeatures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  ztLauncherOptions options;
  options.Parse(args);
  ztArgumentList strict;
  for (const auto& option : ztLauncherOptions::Table()) strict.Accept(option.first, option.second);
  strict.Accept("-CreateProfile", ztArgumentList::VALUE);
  if (strict.Parse(args, true) == ztArgumentList::OK && !strict.Fault().empty()) __builtin_trap();
  ztWindowFeatures features;
  if (features.Parse("chrome,width=" + options.width + ",height=" + options.height) &&
      (features.width < 1 || features.height < 1)) {
    __builtin_trap();
  }
  return 0;
}
