/*
 * Carries one script call of a described method through four steps. The constructor zeroes the
 * variant array and gives each string out parameter an empty string to fill. SetArguments converts
 * the JSON arguments into the variants, Invoke passes them to the method, and TakeResults writes
 * the out values back as a JSON object. The m_narrow, m_wide, m_strings, m_cstrings, m_iids,
 * m_pointers, m_words and m_interfaces members hold what the variants point at until the frame
 * ends.
 */
#include "platform/xpcom/ztCallFrame.h"

#include <cstring>

#include "platform/xpcom/nsMemory.h"

namespace {

// Converts length UTF-16 units to UTF-8 before writing them as one text value.
void WriteUTF8Of(const PRUnichar* text, size_t length, ztJSONWriter* out) {
  std::string narrow;
  ztAppendUTF16AsUTF8(text, length, &narrow);
  out->Text(narrow);
}

// An integer of the script within [low, high].
bool ReadInteger(const ztJSONValue& value, long long low, long long high, long long* out) {
  // Unsigned values are compared with high as unsigned, so one beyond the long long range, such as
  // 2^63, is refused before any cast.
  if (value.IsUnsigned()) {
    const unsigned long long u = value.GetUnsigned();
    if (u > static_cast<unsigned long long>(high)) return false;
    *out = static_cast<long long>(u);
    return true;
  }
  // Values that are not integers, such as 1.5, fail here.
  if (!value.IsInteger()) return false;
  *out = value.GetSigned();
  return *out >= low && *out <= high;
}

// A string of the script that a C string can carry (no zero character), or null.
const std::string* ReadText(const ztJSONValue& value) {
  // A zero byte inside the text would cut it short once it is passed as a C string, so such text
  // is refused.
  if (!value.IsText() || value.GetText().find('\0') != std::string::npos) return nullptr;
  return &value.GetText();
}

// A truth value or a 32-bit integer of the script as the 32 bits of its variant.
bool ReadWord(ztParamKind kind, const ztJSONValue& value, PRUint32* word) {
  // The Uint32 range is 0 to PR_UINT32_MAX. A negative Int32 keeps its bits, so -5 becomes
  // 0xFFFFFFFB and reads as -5 again when cast to PRInt32. The word is written even on failure, so
  // callers must go by the result.
  long long n = 0;
  bool ok;
  if (kind == ztParamKind::Bool) {
    ok = value.IsBool();
    n = ok && value.GetBool() ? PR_TRUE : PR_FALSE;
  } else if (kind == ztParamKind::Int32) {
    ok = ReadInteger(value, PR_INT32_MIN, PR_INT32_MAX, &n);
  } else {
    ok = ReadInteger(value, 0, PR_UINT32_MAX, &n);
  }
  *word = static_cast<PRUint32>(n);
  return ok;
}

// Arrays of these kinds hold pointers, char* or nsIID*, rather than 32-bit words.
bool IsPointerKind(ztParamKind kind) {
  return kind == ztParamKind::String || kind == ztParamKind::IIDPtr;
}

}  // namespace

ztCallFrame::ztCallFrame(const ztMethodInfo& method, ztHandleTable* handles)
    : m_method(method), m_pHandles(handles), m_args(method.paramCount) {
  // Zeroing makes every pointer null and every size 0 before the call. Take relies on this when
  // the callee leaves an out value unset.
  if (!m_args.empty()) std::memset(m_args.data(), 0, m_args.size() * sizeof(ztVariant));
  for (PRUint32 i = 0; i < m_method.paramCount; ++i) {
    if (m_method.params[i].out) PrepareOut(i);
  }
}

ztCallFrame::~ztCallFrame() {
  // With m_bDiscarding set, Take releases returned objects without giving them handles, and the
  // writer is thrown away. Out values that TakeResults never took are still freed, and those
  // already taken were cleared, so nothing is freed twice.
  m_bDiscarding = true;
  ztJSONWriter unread;
  for (PRUint32 i = 0; i < m_method.paramCount; ++i) {
    if (m_method.params[i].out) Take(i, &unread);
  }
}

// A parameter is a size when some array parameter names it as ref. The script never passes it,
// because SetArray fills it from the array's length.
bool ztCallFrame::IsSize(PRUint32 i) const {
  for (PRUint32 j = 0; j < m_method.paramCount; ++j) {
    if (m_method.params[j].array && m_method.params[j].ref == static_cast<int>(i)) return true;
  }
  return false;
}

void ztCallFrame::PrepareOut(PRUint32 i) {
  // String out parameters need an object for the callee to fill; other out kinds stay zeroed for
  // the callee to write.
  if (m_method.params[i].kind == ztParamKind::AString) {
    m_strings.push_back(std::make_unique<nsString>());
    m_args[i].val.ptr = m_strings.back().get();
  } else if (m_method.params[i].kind == ztParamKind::ACString) {
    m_cstrings.push_back(std::make_unique<nsCString>());
    m_args[i].val.ptr = m_cstrings.back().get();
  }
}

nsresult ztCallFrame::SetArguments(const std::vector<ztJSONValue>& args, std::string* error) {
  // Script arguments match, in order, the parameters left after out and size ones are skipped. A
  // method with an array, its size and one out value therefore takes exactly one argument.
  size_t next = 0;
  for (PRUint32 i = 0; i < m_method.paramCount; ++i) {
    if (m_method.params[i].out || IsSize(i)) continue;
    if (next >= args.size()) {
      *error = std::string("missing argument ") + m_method.params[i].name;
      return NS_ERROR_INVALID_ARG;
    }
    nsresult rv =
        m_method.params[i].array ? SetArray(i, args[next], error) : SetIn(i, args[next], error);
    if (NS_FAILED(rv)) return rv;
    ++next;
  }
  // Extra arguments are refused, just as missing ones are.
  if (next != args.size()) {
    *error = "too many arguments";
    return NS_ERROR_INVALID_ARG;
  }
  return NS_OK;
}

nsresult ztCallFrame::SetIID(const ztJSONValue& value, const nsIID** iid, std::string* error) {
  nsID id;
  // A known interface name is tried first, then the braced textual form. The resulting ID is
  // stored in m_iids for the length of the call.
  if (const std::string* text = ReadText(value)) {
    if (const ztInterfaceInfo* info = ztInterfaceInfo::Find(text->c_str())) {
      m_iids.push_back(info->iid);
      *iid = &m_iids.back();
      return NS_OK;
    }
    if (id.Parse(text->c_str())) {
      m_iids.push_back(id);
      *iid = &m_iids.back();
      return NS_OK;
    }
  }
  *error = "expected an interface name or an identifier";
  return NS_ERROR_INVALID_ARG;
}

nsresult ztCallFrame::SetIn(PRUint32 i, const ztJSONValue& value, std::string* error) {
  const ztParamInfo& p = m_method.params[i];
  bool ok = false;
  switch (p.kind) {
    case ztParamKind::Bool:
    case ztParamKind::Int32:
    case ztParamKind::Uint32: {
      PRUint32 word = 0;
      ok = ReadWord(p.kind, value, &word);
      // Each kind goes into its own member of the variant.
      if (p.kind == ztParamKind::Bool) m_args[i].val.b = static_cast<PRBool>(word);
      if (p.kind == ztParamKind::Int32) m_args[i].val.i32 = static_cast<PRInt32>(word);
      if (p.kind == ztParamKind::Uint32) m_args[i].val.u32 = word;
      break;
    }
    case ztParamKind::String:
    case ztParamKind::ACString:
    case ztParamKind::WString:
    case ztParamKind::AString:
      ok = SetText(i, value);
      break;
    case ztParamKind::IIDRef:
    case ztParamKind::IIDPtr: {
      const nsIID* iid = nullptr;
      nsresult rv = SetIID(value, &iid, error);
      m_args[i].val.ptr = const_cast<nsIID*>(iid);
      return rv;
    }
    case ztParamKind::Interface:
      return SetInterface(i, value, error);
    // No script value can stand for these kinds, so ok stays false and the argument is refused.
    case ztParamKind::QIResult:
    case ztParamKind::Native:
      break;
  }
  if (!ok) {
    *error = std::string("wrong value for argument ") + p.name;
    return NS_ERROR_INVALID_ARG;
  }
  return NS_OK;
}

bool ztCallFrame::SetText(PRUint32 i, const ztJSONValue& value) {
  const ztParamKind kind = m_method.params[i].kind;
  ztVariant& v = m_args[i];
  const std::string* read = ReadText(value);
  if (!read) return false;
  const std::string& text = *read;
  // Narrow kinds keep the UTF-8 bytes unchanged. String gets a pointer into the kept copy, which
  // std::string ends with a zero.
  if (kind == ztParamKind::String || kind == ztParamKind::ACString) {
    m_narrow.push_back(text);
    std::string& narrow = m_narrow.back();
    if (kind == ztParamKind::String) {
      v.val.str = &narrow[0];
    } else {
      m_cstrings.push_back(
          std::make_unique<nsCString>(narrow.data(), static_cast<PRUint32>(narrow.size())));
      v.val.ptr = m_cstrings.back().get();
    }
    return true;
  }
  // Wide kinds are converted from UTF-8 to UTF-16. WString points into the kept buffer, and
  // AString gets an nsString made from it.
  m_wide.emplace_back();
  ztUTF16String& wide = m_wide.back();
  ztAppendUTF8AsUTF16(text.data(), text.size(), &wide);
  if (kind == ztParamKind::WString) {
    v.val.wstr = &wide[0];
  } else {
    m_strings.push_back(
        std::make_unique<nsString>(wide.data(), static_cast<PRUint32>(wide.size())));
    v.val.ptr = m_strings.back().get();
  }
  return true;
}

nsresult ztCallFrame::SetInterface(PRUint32 i, const ztJSONValue& value, std::string* error) {
  const ztParamInfo& p = m_method.params[i];
  // A JSON null passes a null interface, which the zeroed variant already holds.
  if (value.IsNull()) return NS_OK;
  long long n = 0;
  nsISupports* object = ReadInteger(value, 1, PR_UINT32_MAX, &n)
                            ? m_pHandles->Find(static_cast<PRUint32>(n))
                            : nullptr;
  if (!object) {
    *error = std::string("no object for argument ") + p.name;
    return NS_ERROR_INVALID_ARG;
  }
  // The reference from QueryInterface for the declared interface is kept in m_interfaces, so the
  // object stays referenced until the frame ends.
  nsCOMPtr<nsISupports> held;
  if (NS_FAILED(object->QueryInterface(*p.iid, getter_VoidRefs(held)))) {
    *error = std::string("the object of argument ") + p.name + " lacks its interface";
    return NS_ERROR_INVALID_ARG;
  }
  m_args[i].val.ptr = held.get();
  m_interfaces.push_back(std::move(held));
  return NS_OK;
}

nsresult ztCallFrame::SetArray(PRUint32 i, const ztJSONValue& value, std::string* error) {
  const ztParamInfo& p = m_method.params[i];
  const std::vector<ztJSONValue>& elements = value.Elements();
  // Anything but an array, or an array of more than kMaxArray elements, is refused before any
  // element is read.
  if (!value.IsArray() || elements.size() > kMaxArray) {
    *error = std::string("argument ") + p.name + " must be an array of at most 65536 values";
    return NS_ERROR_INVALID_ARG;
  }
  // The size parameter is filled here, before any element has been checked.
  m_args[p.ref].val.u32 = static_cast<PRUint32>(elements.size());
  if (IsPointerKind(p.kind)) {
    m_pointers.emplace_back();
    for (const ztJSONValue& element : elements) {
      const nsIID* iid = nullptr;
      if (p.kind == ztParamKind::String) {
        const std::string* text = ReadText(element);
        if (!text) {
          *error = std::string("wrong value in array ") + p.name;
          return NS_ERROR_INVALID_ARG;
        }
        m_narrow.push_back(*text);
        // The pointer refers to the kept copy in m_narrow, which lives as long as the frame.
        m_pointers.back().push_back(m_narrow.back().c_str());
      } else {
        nsresult rv = SetIID(element, &iid, error);
        if (NS_FAILED(rv)) return rv;
        m_pointers.back().push_back(iid);
      }
    }
    m_args[i].val.ptr = m_pointers.back().data();
    return NS_OK;
  }
  // Other kinds are packed as 32-bit words through ReadWord, so each element is range-checked just
  // like a single argument.
  m_words.emplace_back();
  for (const ztJSONValue& element : elements) {
    PRUint32 word = 0;
    if (!ReadWord(p.kind, element, &word)) {
      *error = std::string("wrong value in array ") + p.name;
      return NS_ERROR_INVALID_ARG;
    }
    m_words.back().push_back(word);
  }
  m_args[i].val.ptr = m_words.back().data();
  return NS_OK;
}

nsresult ztCallFrame::Invoke(void* self) {
  return m_method.invoke(self, m_args.data());
}

// Writes one returned array element. String and ID elements are freed with NS_Free once written.
void ztCallFrame::TakeElement(ztParamKind kind, void* array, PRUint32 index, ztJSONWriter* out) {
  switch (kind) {
    case ztParamKind::Bool:
      return out->Bool(static_cast<PRBool*>(array)[index] != 0);
    case ztParamKind::Int32:
      return out->Signed(static_cast<PRInt32*>(array)[index]);
    case ztParamKind::Uint32:
      return out->Unsigned(static_cast<PRUint32*>(array)[index]);
    case ztParamKind::String: {
      char* text = static_cast<char**>(array)[index];
      text ? out->Text(text) : out->Null();
      NS_Free(text);
      return;
    }
    default: {
      nsIID* iid = static_cast<nsIID**>(array)[index];
      char buffer[NSID_LENGTH] = "";
      if (iid) iid->ToProvidedString(buffer);
      iid ? out->Text(buffer) : out->Null();
      NS_Free(iid);
      return;
    }
  }
}

void ztCallFrame::Take(PRUint32 i, ztJSONWriter* out) {
  const ztParamInfo& p = m_method.params[i];
  ztVariant& v = m_args[i];
  // The element count comes from the size parameter. Afterwards the array is freed and both it and
  // the size are cleared, so a later Take writes an empty array.
  if (p.array) {
    out->BeginArray();
    if (v.val.ptr) {
      for (PRUint32 k = 0; k < m_args[p.ref].val.u32; ++k) TakeElement(p.kind, v.val.ptr, k, out);
    }
    out->EndArray();
    NS_Free(v.val.ptr);
    v.val.ptr = nullptr;
    m_args[p.ref].val.u32 = 0;
    return;
  }
  switch (p.kind) {
    case ztParamKind::Bool:
      return out->Bool(v.val.b != 0);
    case ztParamKind::Int32:
      return out->Signed(v.val.i32);
    case ztParamKind::Uint32:
      return out->Unsigned(v.val.u32);
    case ztParamKind::String:
    case ztParamKind::IIDPtr: {
      // A single string or ID is wrapped as a one-element array, so TakeElement writes and frees
      // it the same way as an array element.
      void* array[1] = {v.val.ptr};
      v.val.ptr = nullptr;
      return TakeElement(p.kind, array, 0, out);
    }
    case ztParamKind::WString:
      v.val.wstr ? WriteUTF8Of(v.val.wstr, ztUTF16Length(v.val.wstr), out) : out->Null();
      NS_Free(v.val.wstr);
      v.val.wstr = nullptr;
      return;
    case ztParamKind::AString: {
      // These string objects belong to the frame through m_strings or m_cstrings, so nothing is
      // freed here.
      auto* s = static_cast<nsString*>(v.val.ptr);
      return WriteUTF8Of(s->get(), s->Length(), out);
    }
    case ztParamKind::ACString: {
      auto* s = static_cast<nsCString*>(v.val.ptr);
      return out->Text(std::string_view(s->get() ? s->get() : "", s->Length()));
    }
    case ztParamKind::Interface:
    case ztParamKind::QIResult: {
      auto* object = static_cast<nsISupports*>(v.val.ptr);
      v.val.ptr = nullptr;
      // The reference the callee returned is released once the handle table has been given the
      // object, or straight away when discarding.
      object && !m_bDiscarding ? out->Unsigned(m_pHandles->Add(object)) : out->Null();
      if (object) object->Release();
      return;
    }
    default:
      return out->Null();
  }
}

// Writes one key per out parameter but skips sizes, which appear only as the length of their
// array.
void ztCallFrame::TakeResults(ztJSONWriter* out) {
  out->BeginObject();
  for (PRUint32 i = 0; i < m_method.paramCount; ++i) {
    if (!m_method.params[i].out || IsSize(i)) continue;
    out->Key(m_method.params[i].name);
    Take(i, out);
  }
  out->EndObject();
}
