// The messages the reader's page sends its article pane: whatever the text, the message read
// is one the pane may act on, or none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ztFuzzCheck.h"
#include "platform/startup/ztArticleMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ztArticleMessage message;
  const bool read = message.Parse(std::string(reinterpret_cast<const char*>(data), size));
  ztFuzzCheck(read == (message.op != ztArticleMessage::kNone));
  if (message.op == ztArticleMessage::kShow) {
    ztFuzzCheck(message.url.compare(0, 3, "zt:") == 0);
  }
  if (message.op == ztArticleMessage::kHit) {
    ztFuzzCheck(message.anchor.find_first_of("#?/:\"' ") == std::string::npos);
  }
  ztFuzzCheck(message.level >= 0.3 && message.level <= 5.0);
  for (const int coordinate : message.rect) {
    ztFuzzCheck(coordinate >= -100000 && coordinate <= 100000);
  }
  return 0;
}
