// ztJSONWriter: the script gateway's answers written straight as JSON text, without a tree in
// between. Values and members are written in order; commas come by themselves. Texts are
// written as UTF-8 with the escapes JSON needs; a byte sequence that is not UTF-8 becomes
// U+FFFD (one for each longest malformed start), so the answer is always valid JSON.
#ifndef PLATFORM_XPCOM_ZTJSONWRITER_H_
#define PLATFORM_XPCOM_ZTJSONWRITER_H_

#include <string>
#include <string_view>

#include "platform/xpcom/nscore.h"

class NS_COM ztJSONWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { m_text.push_back('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { m_text.push_back(']'); }
  // The name of the object's next member.
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Unsigned(unsigned long long value);
  void Signed(long long value);
  void Text(std::string_view text);

  const std::string& Result() const { return m_text; }

 private:
  // A comma when a value or member came before in the same array or object.
  void Separate();
  void Open(char bracket);
  void AppendEscaped(std::string_view text);

  std::string m_text;
};

#endif  // PLATFORM_XPCOM_ZTJSONWRITER_H_
