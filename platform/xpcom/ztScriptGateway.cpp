/*
 * Answers JSON requests: one call object, or an array of at most kMaxBatch calls answered in the
 * same order. A call either releases a handle, or names an interface and then does one of two
 * things: it runs a method on the target object (a handle, a service, or a new instance), or it
 * wraps that object and stores it in m_handles under a new handle. Each answer holds a status, an
 * optional error text, and either "out" or "handle". m_handles lasts across requests, so handles
 * stay valid until they are released.
 */
#include "platform/xpcom/ztScriptGateway.h"

#include <new>
#include <vector>

#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCallFrame.h"
#include "platform/xpcom/ztJSONValue.h"
#include "platform/xpcom/ztJSONWriter.h"

namespace {

// Opens the answer of one call with its status, and the explanation of a status the gateway
// produced itself.
void BeginAnswer(ztJSONWriter* out, nsresult status, const std::string& error = std::string()) {
  out->BeginObject();
  out->Key("status");
  // The status is written unsigned, so failure codes, which have the high bit set, come out as
  // large positive numbers.
  out->Unsigned(static_cast<PRUint32>(status));
  if (!error.empty()) {
    out->Key("error");
    out->Text(error);
  }
}

void Answer(ztJSONWriter* out, nsresult status, const std::string& error = std::string()) {
  BeginAnswer(out, status, error);
  out->EndObject();
}

// The text of a member of call, or null when it is absent; *bad when it is not a string.
const std::string* TextOf(const ztJSONValue& call, const char* name, bool* bad) {
  // When the member is absent, *bad is left untouched, so a missing member is not counted as a
  // badly typed one.
  const ztJSONValue* member = call.Find(name);
  if (!member) return nullptr;
  if (!member->IsText()) {
    *bad = true;
    return nullptr;
  }
  return &member->GetText();
}

// The handle a member holds, or 0 when it holds none.
PRUint32 HandleOf(const ztJSONValue& member) {
  // A value that is not an unsigned integer, or that is wider than 32 bits, gives 0.
  return member.IsUnsigned() && member.GetUnsigned() <= PR_UINT32_MAX
             ? static_cast<PRUint32>(member.GetUnsigned())
             : 0;
}

// The object a call addresses: a handle, a service or a new instance by contract ID.
nsresult Target(const ztJSONValue& call, ztHandleTable* handles, nsCOMPtr<nsISupports>* target,
                std::string* error) {
  const ztJSONValue* handle = call.Find("handle");
  bool bad = false;
  const std::string* contract = TextOf(call, "contract", &bad);
  // A handle takes precedence, and any contract member is then ignored. A contract that is not a
  // text counts as absent.
  if (handle) {
    nsISupports* object = handles->Find(HandleOf(*handle));
    if (!object) {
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
  const ztJSONValue* service = call.Find("service");
  // Only a literal true asks for the service; any other value creates a new instance.
  const bool isService = service && service->IsBool() && service->GetBool();
  nsresult rv =
      isService
          ? ztGetService(contract->c_str(), NS_GET_IID(nsISupports), getter_VoidRefs(*target))
          : ztCreateInstance(contract->c_str(), NS_GET_IID(nsISupports), getter_VoidRefs(*target));
  if (NS_FAILED(rv)) *error = "cannot make " + *contract;
  return rv;
}

// The method a call names: "method", or the getter or setter of "get" or "set".
std::string MethodName(const ztJSONValue& call, bool* bad) {
  // The first of these that is present wins, so {"get":"Name"} gives "GetName".
  if (const std::string* method = TextOf(call, "method", bad)) return *method;
  if (const std::string* get = TextOf(call, "get", bad)) return "Get" + *get;
  if (const std::string* set = TextOf(call, "set", bad)) return "Set" + *set;
  return std::string();
}

// The in-parameters of a call: "args", or "value" alone; false when "args" is no array.
bool ArgumentsOf(const ztJSONValue& call, std::vector<ztJSONValue>* single,
                 const std::vector<ztJSONValue>** args) {
  // "args" takes precedence over "value"; a single "value" becomes a one-element list, and with
  // neither the list is empty.
  if (const ztJSONValue* array = call.Find("args")) {
    *args = &array->Elements();
    return array->IsArray();
  }
  if (const ztJSONValue* value = call.Find("value")) single->push_back(*value);
  *args = single;
  return true;
}

// Calls the method on the target, which must have the interface the call names as well as the
// one that declares the method.
void Invoke(const ztJSONValue& call, const ztInterfaceInfo& info, const std::string& name,
            nsISupports* target, ztHandleTable* handles, ztJSONWriter* out) {
  const ztInterfaceInfo* declaring = nullptr;
  const ztMethodInfo* method = info.FindMethod(name.c_str(), &declaring);
  if (!method || !method->invoke) {
    return Answer(out, NS_ERROR_NOT_AVAILABLE, "no method " + name + " that scripts may call");
  }
  nsCOMPtr<nsISupports> self;
  // The first query checks that the target has the named interface. When a base interface declares
  // the method, self is then queried again for that one.
  nsresult rv = target->QueryInterface(info.iid, getter_VoidRefs(self));
  if (NS_SUCCEEDED(rv) && declaring != &info) {
    rv = target->QueryInterface(declaring->iid, getter_VoidRefs(self));
  }
  if (NS_FAILED(rv)) return Answer(out, rv, std::string("the object lacks ") + info.name);
  std::vector<ztJSONValue> single;
  const std::vector<ztJSONValue>* args = nullptr;
  if (!ArgumentsOf(call, &single, &args)) {
    return Answer(out, NS_ERROR_INVALID_ARG, "args must be an array");
  }
  ztCallFrame frame(*method, handles);
  std::string error;
  rv = frame.SetArguments(*args, &error);
  if (NS_FAILED(rv)) return Answer(out, rv, error);
  rv = frame.Invoke(self.get());
  // The status is written even when the method failed, but "out" appears only on success.
  BeginAnswer(out, rv);
  if (NS_SUCCEEDED(rv)) {
    out->Key("out");
    frame.TakeResults(out);
  }
  out->EndObject();
}

void CallOne(const ztJSONValue& call, ztHandleTable* handles, ztJSONWriter* out) {
  if (!call.IsObject()) return Answer(out, NS_ERROR_INVALID_ARG, "a call is a JSON object");
  // A release uses only its handle; other members of the call are ignored.
  if (const ztJSONValue* release = call.Find("release")) {
    const PRUint32 handle = HandleOf(*release);
    return handle && handles->Remove(handle)
               ? Answer(out, NS_OK)
               : Answer(out, NS_ERROR_INVALID_ARG, "no object for this handle");
  }
  bool bad = false;
  const std::string* name = TextOf(call, "interface", &bad);
  const std::string method = MethodName(call, &bad);
  // A method name is optional, but a method, get or set that is present must be a text.
  if (bad || !name) return Answer(out, NS_ERROR_INVALID_ARG, "interface and method are texts");
  const ztInterfaceInfo* info = ztInterfaceInfo::Find(name->c_str());
  if (!info) return Answer(out, NS_NOINTERFACE, "unknown interface " + *name);
  nsCOMPtr<nsISupports> target;
  std::string error;
  nsresult rv = Target(call, handles, &target, &error);
  if (NS_FAILED(rv)) return Answer(out, rv, error);
  if (!method.empty()) return Invoke(call, *info, method, target.get(), handles, out);
  // Without a method, a call on a handle would only wrap an object that already has one, so that
  // is refused.
  if (call.Find("handle")) {
    return Answer(out, NS_ERROR_INVALID_ARG, "a call on a handle names a method");
  }
  nsCOMPtr<nsISupports> typed;
  // The handle holds the object as the named interface, so later calls through the handle start
  // from it.
  rv = target->QueryInterface(info->iid, getter_VoidRefs(typed));
  if (NS_FAILED(rv)) return Answer(out, rv, "the object lacks " + *name);
  BeginAnswer(out, NS_OK);
  out->Key("handle");
  out->Unsigned(handles->Add(typed.get()));
  out->EndObject();
}

}  // namespace

std::string ztScriptGateway::Call(const std::string& request) {
  try {
    ztJSONWriter out;
    ztJSONValue parsed;
    // kMaxDepth limits nesting during the parse itself, before any call runs.
    switch (ztJSONValue::Parse(request, kMaxDepth, &parsed)) {
      case ztJSONValue::Parsed::TooDeep:
        Answer(&out, NS_ERROR_INVALID_ARG, "the request nests too deep");
        return out.Result();
      case ztJSONValue::Parsed::Malformed:
        Answer(&out, NS_ERROR_INVALID_ARG, "malformed JSON");
        return out.Result();
      case ztJSONValue::Parsed::Ok:
        break;
    }
    if (!parsed.IsArray()) {
      CallOne(parsed, &m_handles, &out);
    } else if (parsed.Elements().size() > kMaxBatch) {
      Answer(&out, NS_ERROR_INVALID_ARG, "too many calls in one batch");
    } else {
      out.BeginArray();
      for (const ztJSONValue& call : parsed.Elements()) CallOne(call, &m_handles, &out);
      out.EndArray();
    }
    return out.Result();
  } catch (const std::bad_alloc&) {
    // A fixed text, built without the writer whose allocation failed.
    return "{\"status\":2147942414,\"error\":\"out of memory\"}";
  }
}
