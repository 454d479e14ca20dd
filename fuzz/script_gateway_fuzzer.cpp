// The script gateway's JSON calls against the components of the build tree. Calls that would
// write or remove files on the machine, or point the engine at other libraries to load, are
// left out; everything else runs as a script would send it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "fuzz/ztFuzzCheck.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztJSONValue.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "testing/ztTempDir.h"

namespace {

// Whether some call of the request names a method that touches files.
bool TouchesFiles(const nlohmann::json& value) {
  static const std::set<std::string> kDenied = {"Remove",      "Create",           "CreateInstance",
                                                "WriteToFile", "WriteToLocalFile", "SavePrefFile",
                                                "SetValue",    "ImportValue"};
  if (value.is_object()) {
    for (const char* key : {"method", "set", "get"}) {
      auto it = value.find(key);
      if (it == value.end() || !it->is_string()) continue;
      const std::string prefix = std::string(key) == "set" ? "Set" : key[0] == 'g' ? "Get" : "";
      if (kDenied.count(prefix + it->get<std::string>())) return true;
    }
  }
  if (value.is_structured()) {
    for (const auto& item : value) {
      if (TouchesFiles(item)) return true;
    }
  }
  return false;
}

bool StartPlatform() {
  static ztTempDir* data = new ztTempDir();  // the profile lives here, never in the user's home
  setenv("XDG_DATA_HOME", data->path().c_str(), 1);
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  return NS_InitXPCOM2(nullptr, nullptr) == NS_OK;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = StartPlatform();
  if (!started) return 0;
  const std::string request(reinterpret_cast<const char*>(data), size);
  nlohmann::json parsed = nlohmann::json::parse(request, nullptr, false);
  // The gateway reads what nlohmann reads (which stops at a zero byte), as deep as it allows.
  ztJSONValue read;
  const ztJSONValue::Parsed outcome =
      ztJSONValue::Parse(request, ztScriptGateway::kMaxDepth, &read);
  if (outcome != ztJSONValue::Parsed::TooDeep && request.find('\0') == std::string::npos) {
    ztFuzzCheck((outcome == ztJSONValue::Parsed::Ok) == !parsed.is_discarded());
  }
  if (!parsed.is_discarded() && TouchesFiles(parsed)) return 0;
  ztScriptGateway gateway;
  const std::string answer = gateway.Call(request);
  ztFuzzCheck(!nlohmann::json::parse(answer, nullptr, false).is_discarded());
  return 0;
}
