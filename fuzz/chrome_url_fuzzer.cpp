// chrome: URLs as the application's pages and scripts request them from the chrome registry,
// over lyn's own chrome folder; the input also serves as a requested locale.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/startup/ztChromeRegistry.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztLocalFile.h"

namespace {

ztChromeRegistry* Registry() {
  static ztChromeRegistry* registry = [] {
    nsCOMPtr<nsILocalFile> launcher = ztLocalFile::FromPath(ZT_BINARY_DIR "/launcher");
    NS_InitXPCOM2(nullptr, launcher.get());
    nsCOMPtr<ztIChromeRegistry> made;
    ztGenericConstructor<ztChromeRegistry>(nullptr, NS_GET_IID(ztIChromeRegistry),
                                           getter_VoidRefs(made));
    return static_cast<ztChromeRegistry*>(made.forget());
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') != std::string::npos) return 0;
  ztChromeRegistry* registry = Registry();
  nsCString type, bytes;
  registry->Load(("chrome://" + text).c_str(), type, bytes);
  registry->Load(text.c_str(), type, bytes);
  registry->SelectUILocale(text.c_str());
  registry->Load("chrome://lyn/content/start.html", type, bytes);
  registry->SelectUILocale("en-US");
  return 0;
}
