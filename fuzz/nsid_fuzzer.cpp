// The text form of identifiers: whatever parses prints back to text that parses to the same
// identifier.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/xpcom/nsID.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  nsID id = {};
  if (!id.Parse(text.c_str())) return 0;
  char printed[NSID_LENGTH];
  id.ToProvidedString(printed);
  nsID again = {};
  if (!again.Parse(printed) || !again.Equals(id)) abort();
  return 0;
}
