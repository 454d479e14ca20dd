// ztJSONValue: a JSON value as the script gateway reads it from a request. Parse accepts
// exactly RFC 8259 JSON in UTF-8 (an optional byte-order mark before it): texts must be valid
// UTF-8 and their escapes whole surrogate pairs. Integers are kept as such (unsigned when not
// negative); a number with a fraction or an exponent, or too large for 64 bits, is a float,
// and one beyond the range of a double is refused.
// Of members sharing a name, the last one counts.
#ifndef PLATFORM_XPCOM_ZTJSONVALUE_H_
#define PLATFORM_XPCOM_ZTJSONVALUE_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xpcom/nscore.h"

class NS_COM ztJSONValue {
 public:
  enum class Kind { Null, Bool, Unsigned, Signed, Float, Text, Array, Object };
  enum class Parsed { Ok, Malformed, TooDeep };

  // Reads text as one value into *out; TooDeep when arrays and objects nest deeper than
  // maxDepth.
  static Parsed Parse(std::string_view text, int maxDepth, ztJSONValue* out);

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsBool() const { return m_kind == Kind::Bool; }
  bool IsUnsigned() const { return m_kind == Kind::Unsigned; }
  // Whether the value is an integer, of either sign.
  bool IsInteger() const { return m_kind == Kind::Unsigned || m_kind == Kind::Signed; }
  bool IsText() const { return m_kind == Kind::Text; }
  bool IsArray() const { return m_kind == Kind::Array; }
  bool IsObject() const { return m_kind == Kind::Object; }

  bool GetBool() const { return m_number.b; }
  unsigned long long GetUnsigned() const { return m_number.u; }
  long long GetSigned() const { return m_number.i; }
  const std::string& GetText() const { return m_text; }
  // The elements of an array (empty for any other value).
  const std::vector<ztJSONValue>& Elements() const { return m_elements; }
  // The member of an object called name (the last of that name), or null.
  const ztJSONValue* Find(std::string_view name) const;

 private:
  friend class ztJSONReader;

  Kind m_kind = Kind::Null;
  union {
    bool b;
    unsigned long long u;
    long long i;
  } m_number{};
  std::string m_text;
  std::vector<ztJSONValue> m_elements;
  std::vector<std::pair<std::string, ztJSONValue>> m_members;
};

#endif  // PLATFORM_XPCOM_ZTJSONVALUE_H_
