// "zt://" URLs: the handler's grammar, and the resolution of references against a URL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/xpcom/ztStandardURL.h"
#include "services/ztProtocolHandler/ztURLParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string spec(reinterpret_cast<const char*>(data), size);
  ztURLParts parts;
  if (parts.Parse(spec)) {
    // The parts put back together with their separators give the URL again; the name and the
    // minor hold no "/" (the major may: it runs to the first ".").
    if ("zt://" + parts.m_name + "/" + parts.m_major + "." + parts.m_minor + "/" +
                parts.m_request !=
            spec ||
        parts.m_name.find('/') != std::string::npos ||
        parts.m_minor.find('/') != std::string::npos) {
      std::abort();
    }
  }
  // The input as a reference from a URL of the handler, and as a base.
  const std::string resolved =
      ztStandardURL::Resolve("zt://fs/2.0/w/fs.cfg!/entries/a.html?hlt=1#x", spec);
  if (ztStandardURL::SchemeOf(resolved).empty()) std::abort();
  if (!ztStandardURL::SchemeOf(spec).empty()) ztStandardURL::Resolve(spec, "../b/./c?d#e");
  return 0;
}
