// The file-system strategy's requests: the grammar, the decoding of paths and parameters, and
// the rule that a configuration is only ever looked for below the directories of the search
// path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/ztFSStrategis/ztConfigurationPath.h"
#include "services/ztFSStrategis/ztFSRequest.h"

namespace {

// A name that could reach outside a directory it is appended to.
bool Escapes(const std::string& name) {
  if (name.empty() || name[0] == '/') return true;
  size_t at = 0;
  while (at <= name.size()) {
    size_t slash = name.find('/', at);
    if (slash == std::string::npos) slash = name.size();
    if (name.compare(at, slash - at, "..") == 0 && slash - at == 2) return true;
    at = slash + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ztFSRequest request;
  if (request.Parse(text)) {
    if (request.m_configuration.find('/') == std::string::npos) std::abort();
    if (!request.m_bByNumber && request.m_target[0] != '/') std::abort();
    if (request.DecodedPath().size() > request.m_target.size()) std::abort();
    request.HighlightPositions();
    request.Parameter("startHltTag");
    const std::string configuration = request.DecodedConfiguration();
    if (configuration.size() > request.m_configuration.size()) std::abort();
    if (ztIsSafeConfigurationName(configuration) && Escapes(configuration)) std::abort();
  }
  if (ztIsSafeConfigurationName(text) && Escapes(text)) std::abort();
  ztDecodeQueryText(text);
  return 0;
}
