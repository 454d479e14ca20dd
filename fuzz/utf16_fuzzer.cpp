// The conversions between UTF-8 and UTF-16: the input read both ways never reads past its end,
// and converting the result again changes nothing (what was replaced stays replaced).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

std::string ToUTF8(const ztUTF16String& text) {
  std::string out;
  ztAppendUTF16AsUTF8(text.data(), text.size(), &out);
  return out;
}

ztUTF16String ToUTF16(const std::string& text) {
  ztUTF16String out;
  ztAppendUTF8AsUTF16(text.data(), text.size(), &out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ztUTF16String wide = ToUTF16(bytes);
  if (ToUTF16(ToUTF8(wide)) != wide) abort();

  ztUTF16String units(size / 2, 0);
  if (!units.empty()) std::memcpy(&units[0], data, units.size() * 2);
  const std::string narrow = ToUTF8(units);
  if (ToUTF8(ToUTF16(narrow)) != narrow) abort();

  // The same through the string containers of the platform.
  nsString container(units.data(), static_cast<PRUint32>(units.size()));
  nsCString converted;
  if (NS_UTF16ToCString(container, NS_CSTRING_ENCODING_UTF8, converted) != NS_OK ||
      std::string(converted.get(), converted.Length()) != narrow) {
    abort();
  }
  return 0;
}
