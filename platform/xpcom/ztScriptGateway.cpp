#include "platform/xpcom/ztScriptGateway.h"

#include <new>
#include <nlohmann/json.hpp>

#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCallFrame.h"

using nlohmann::json;

namespace {

json Answer(nsresult status, const std::string& error = std::string()) {
  json out = {{"status", status}};
  if (!error.empty()) out["error"] = error;
  return out;
}

// Whether the text nests arrays and objects deeper than depth (strings are skipped).
bool TooDeep(const std::string& text, int depth) {
  int level = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++level > depth) return true;
    } else if (c == ']' || c == '}') {
      --level;
    }
  }
  return false;
}

// The text of a member of call, or null when it is absent; *bad when it is not a string.
const std::string* TextOf(const json& call, const char* name, bool* bad) {
  auto it = call.find(name);
  if (it == call.end()) return nullptr;
  if (!it->is_string()) {
    *bad = true;
    return nullptr;
  }
  return it->get_ptr<const std::string*>();
}

// The object a call addresses: a handle, a service or a new instance by contract ID.
nsresult Target(const json& call, ztHandleTable* handles, nsCOMPtr<nsISupports>* target,
                std::string* error) {
  auto handle = call.find("handle");
  bool bad = false;
  const std::string* contract = TextOf(call, "contract", &bad);
  if (handle != call.end()) {
    nsISupports* object =
        handle->is_number_unsigned() ? handles->Find(handle->get<PRUint32>()) : nullptr;
    if (!object || handle->get<unsigned long long>() > PR_UINT32_MAX) {
      *error = "no object for this handle";
      return NS_ERROR_INVALID_ARG;
    }
    *target = object;
    return NS_OK;
  }
  if (!contract) {
    *error = "a call needs a handle or a contract";
    return NS_ERROR_INVALID_ARG;
  }
  auto service = call.find("service");
  const bool isService = service != call.end() && service->is_boolean() && service->get<bool>();
  nsresult rv =
      isService
          ? ztGetService(contract->c_str(), NS_GET_IID(nsISupports), getter_VoidRefs(*target))
          : ztCreateInstance(contract->c_str(), NS_GET_IID(nsISupports), getter_VoidRefs(*target));
  if (NS_FAILED(rv)) *error = "cannot make " + *contract;
  return rv;
}

// The method a call names: "method", or the getter or setter of "get" or "set".
std::string MethodName(const json& call, bool* bad) {
  if (const std::string* method = TextOf(call, "method", bad)) return *method;
  if (const std::string* get = TextOf(call, "get", bad)) return "Get" + *get;
  if (const std::string* set = TextOf(call, "set", bad)) return "Set" + *set;
  return std::string();
}

json Invoke(const json& call, const ztInterfaceInfo& info, const std::string& name,
            nsISupports* target, ztHandleTable* handles) {
  const ztInterfaceInfo* declaring = nullptr;
  const ztMethodInfo* method = info.FindMethod(name.c_str(), &declaring);
  if (!method || !method->invoke) {
    return Answer(NS_ERROR_NOT_AVAILABLE, "no method " + name + " that scripts may call");
  }
  nsCOMPtr<nsISupports> self;
  nsresult rv = target->QueryInterface(declaring->iid, getter_VoidRefs(self));
  if (NS_FAILED(rv)) return Answer(rv, std::string("the object lacks ") + declaring->name);
  json args = json::array();
  if (call.contains("args")) {
    args = call["args"];
  } else if (call.contains("value")) {
    args.push_back(call["value"]);
  }
  ztCallFrame frame(*method, handles);
  std::string error;
  rv = frame.SetArguments(args, &error);
  if (NS_FAILED(rv)) return Answer(rv, error);
  rv = frame.Invoke(self.get());
  json out = Answer(rv);
  if (NS_SUCCEEDED(rv)) out["out"] = frame.TakeResults();
  return out;
}

json CallOne(const json& call, ztHandleTable* handles) {
  if (!call.is_object()) return Answer(NS_ERROR_INVALID_ARG, "a call is a JSON object");
  auto release = call.find("release");
  if (release != call.end()) {
    const bool known = release->is_number_unsigned() &&
                       release->get<unsigned long long>() <= PR_UINT32_MAX &&
                       handles->Remove(release->get<PRUint32>());
    return known ? Answer(NS_OK) : Answer(NS_ERROR_INVALID_ARG, "no object for this handle");
  }
  bool bad = false;
  const std::string* name = TextOf(call, "interface", &bad);
  const std::string method = MethodName(call, &bad);
  if (bad || !name) return Answer(NS_ERROR_INVALID_ARG, "interface and method are texts");
  const ztInterfaceInfo* info = ztInterfaceInfo::Find(name->c_str());
  if (!info) return Answer(NS_NOINTERFACE, "unknown interface " + *name);
  nsCOMPtr<nsISupports> target;
  std::string error;
  nsresult rv = Target(call, handles, &target, &error);
  if (NS_FAILED(rv)) return Answer(rv, error);
  if (!method.empty()) return Invoke(call, *info, method, target.get(), handles);
  if (call.contains("handle"))
    return Answer(NS_ERROR_INVALID_ARG, "a call on a handle names a method");
  nsCOMPtr<nsISupports> typed;
  rv = target->QueryInterface(info->iid, getter_VoidRefs(typed));
  if (NS_FAILED(rv)) return Answer(rv, "the object lacks " + *name);
  json out = Answer(NS_OK);
  out["handle"] = handles->Add(typed.get());
  return out;
}

}  // namespace

std::string ztScriptGateway::Call(const std::string& request) {
  try {
    if (TooDeep(request, kMaxDepth)) {
      return Answer(NS_ERROR_INVALID_ARG, "the request nests too deep").dump();
    }
    json parsed = json::parse(request, nullptr, false);
    if (parsed.is_discarded()) return Answer(NS_ERROR_INVALID_ARG, "malformed JSON").dump();
    json answer;
    if (parsed.is_array()) {
      if (parsed.size() > kMaxBatch) {
        return Answer(NS_ERROR_INVALID_ARG, "too many calls in one batch").dump();
      }
      answer = json::array();
      for (const json& call : parsed) answer.push_back(CallOne(call, &m_handles));
    } else {
      answer = CallOne(parsed, &m_handles);
    }
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const std::bad_alloc&) {
    return "{\"status\":2147942414,\"error\":\"out of memory\"}";
  } catch (const json::exception&) {
    return "{\"status\":2147500037,\"error\":\"internal fault\"}";
  }
}
