// The requests the reader's page sends for the directory chooser: whatever the text, the
// request read gives labels of bounded length and, if any, an absolute folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ztFuzzCheck.h"
#include "platform/startup/ztDirectoryRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ztDirectoryRequest request;
  const bool read = request.Parse(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string* text : {&request.title, &request.accept, &request.cancel}) {
    ztFuzzCheck(text->size() <= ztDirectoryRequest::kMaxText);
    ztFuzzCheck(read || text->empty());
  }
  ztFuzzCheck(request.folder.empty() ||
              (read && request.folder[0] == '/' && request.folder.find('\0') == std::string::npos));
  return 0;
}
