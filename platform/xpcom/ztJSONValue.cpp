/*
 * Parses a JSON text into a ztJSONValue tree with a recursive reader that walks a pointer over the
 * text and writes kinds and values straight into the output nodes. Read drives one top-level Value
 * call and then requires that only blanks remain. The reader records a depth overrun in a flag, so
 * Read can tell TooDeep from Malformed. Numbers are sorted into unsigned, signed or float, and
 * texts are checked and unescaped into UTF-8 on the way.
 */
#include "platform/xpcom/ztJSONValue.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>

#include "platform/xpcom/ztUTF16.h"

// Reads one value from a request text, depth first.
class ztJSONReader {
 public:
  ztJSONReader(std::string_view text, int maxDepth)
      : m_p(text.data()), m_pEnd(text.data() + text.size()), m_iMaxDepth(maxDepth) {}

  ztJSONValue::Parsed Read(ztJSONValue* out) {
    // Skips a leading UTF-8 byte-order mark.
    if (m_pEnd - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) m_p += 3;
    const bool read = Value(out, 0);
    SkipSpace();
    // Checked first, since an overrun also makes Value fail and would otherwise read as Malformed.
    if (m_bTooDeep) return ztJSONValue::Parsed::TooDeep;
    return read && m_p == m_pEnd ? ztJSONValue::Parsed::Ok : ztJSONValue::Parsed::Malformed;
  }

 private:
  void SkipSpace() {
    while (m_p < m_pEnd && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
  }

  // Takes c when it comes next (after blanks).
  bool Take(char c) {
    SkipSpace();
    if (m_p == m_pEnd || *m_p != c) return false;
    ++m_p;
    return true;
  }

  bool Word(const char* word, size_t length) {
    if (static_cast<size_t>(m_pEnd - m_p) < length || std::memcmp(m_p, word, length) != 0) {
      return false;
    }
    m_p += length;
    return true;
  }

  bool Value(ztJSONValue* out, int depth) {
    SkipSpace();
    if (m_p == m_pEnd) return false;
    switch (*m_p) {
      case '"':
        out->m_kind = ztJSONValue::Kind::Text;
        return Text(&out->m_text);
      case '[':
      case '{':
        // depth counts the enclosing containers. With maxDepth 2, [[1]] parses, but [[[1]]] is
        // refused when its third bracket is met at depth 2; maxDepth 0 refuses any array or
        // object.
        if (depth == m_iMaxDepth) {
          m_bTooDeep = true;
          return false;
        }
        return *m_p == '[' ? Array(out, depth + 1) : Object(out, depth + 1);
      case 't':
      case 'f':
        out->m_kind = ztJSONValue::Kind::Bool;
        out->m_number.b = *m_p == 't';
        return out->m_number.b ? Word("true", 4) : Word("false", 5);
      case 'n':
        // The node is still the default Null, so only the word needs checking.
        return Word("null", 4);
      default:
        // Anything else goes to Number, which fails when no digit follows an optional minus.
        return Number(out);
    }
  }

  bool Array(ztJSONValue* out, int depth) {
    out->m_kind = ztJSONValue::Kind::Array;
    ++m_p;
    if (Take(']')) return true;
    do {
      // The element is appended first and then filled in place.
      out->m_elements.emplace_back();
      if (!Value(&out->m_elements.back(), depth)) return false;
    } while (Take(','));
    return Take(']');
  }

  bool Object(ztJSONValue* out, int depth) {
    out->m_kind = ztJSONValue::Kind::Object;
    ++m_p;
    if (Take('}')) return true;
    // This only reserves capacity. Members with the same name are all kept, and Find returns the
    // last of them.
    out->m_members.reserve(6);
    do {
      out->m_members.emplace_back();
      auto& member = out->m_members.back();
      SkipSpace();
      if (m_p == m_pEnd || *m_p != '"' || !Text(&member.first) || !Take(':') ||
          !Value(&member.second, depth)) {
        return false;
      }
    } while (Take(','));
    return Take('}');
  }

  static int Digits(const char* p, const char* end) {
    int n = 0;
    while (p + n < end && p[n] >= '0' && p[n] <= '9') ++n;
    return n;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(ztJSONValue* out) {
    const bool negative = *m_p == '-';
    const char* p = m_p + negative;
    const int whole = Digits(p, m_pEnd);
    // Refuses a bare minus and leading zeros, e.g. 01 or -007; a single 0 is allowed.
    if (whole == 0 || (whole > 1 && *p == '0')) return false;
    const char* digits = p;
    p += whole;
    bool integer = true;
    if (p < m_pEnd && *p == '.') {
      const int fraction = Digits(p + 1, m_pEnd);
      if (fraction == 0) return false;
      p += 1 + fraction;
      integer = false;
    }
    if (p < m_pEnd && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < m_pEnd && (*p == '+' || *p == '-')) ++p;
      const int exponent = Digits(p, m_pEnd);
      if (exponent == 0) return false;
      p += exponent;
      integer = false;
    }
    const char* start = m_p;
    m_p = p;
    out->m_kind = ztJSONValue::Kind::Float;
    if (integer) Integer(digits, whole, negative, out);
    // Only a float gets the range check. For example, 1e400 reads as infinity and is refused,
    // while an integer too long for 64 bits stays a float and is checked too.
    return out->m_kind != ztJSONValue::Kind::Float || Finite(std::string(start, p));
  }

  // Whether a float is within the range of a double (one beyond it is refused, as other
  // readers refuse it), read whatever the process's locale.
  static bool Finite(const std::string& number) {
    // A C locale makes strtod_l take '.' as the decimal point whatever the process locale is.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return std::isfinite(strtod_l(number.c_str(), nullptr, c));
  }

  // The digits as an integer when it fits 64 bits (signed when negative); else it stays a float.
  static void Integer(const char* digits, int count, bool negative, ztJSONValue* out) {
    unsigned long long value = 0;
    for (int i = 0; i < count; ++i) {
      const unsigned d = static_cast<unsigned>(digits[i] - '0');
      // Stops before value*10+d would pass 2^64-1, which leaves the kind Float. So
      // 18446744073709551615 fits, but 18446744073709551616 does not.
      if (value > (~0ull - d) / 10) return;
      value = value * 10 + d;
    }
    if (!negative) {
      out->m_kind = ztJSONValue::Kind::Unsigned;
      out->m_number.u = value;
    } else if (value <= 1ull << 63) {
      out->m_kind = ztJSONValue::Kind::Signed;
      out->m_number.i = static_cast<long long>(0ull - value);
    }
  }

  // A text from its opening quote: escapes resolved, raw bytes valid UTF-8, no control
  // characters.
  bool Text(std::string* out) {
    ++m_p;
    while (m_p < m_pEnd) {
      const char* plain = m_p;
      // Copies runs of printable ASCII in one append, stopping at a quote, a backslash, a control
      // byte or any byte of 0x80 and above.
      while (m_p < m_pEnd && static_cast<unsigned char>(*m_p) >= 0x20 &&
             static_cast<unsigned char>(*m_p) < 0x80 && *m_p != '"' && *m_p != '\\') {
        ++m_p;
      }
      out->append(plain, m_p);
      if (m_p == m_pEnd) return false;
      const auto c = static_cast<unsigned char>(*m_p);
      if (c == '"') {
        ++m_p;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      bool wellFormed = false;
      // A non-ASCII byte must start a well-formed UTF-8 sequence, which is then copied unchanged.
      const size_t used = ztUTF8Sequence(reinterpret_cast<const unsigned char*>(m_p),
                                         static_cast<size_t>(m_pEnd - m_p), &wellFormed);
      if (!wellFormed) return false;
      out->append(m_p, used);
      m_p += used;
    }
    return false;
  }

  bool Hex4(PRUnichar* out) {
    if (m_pEnd - m_p < 4) return false;
    *out = 0;
    for (int i = 0; i < 4; ++i, ++m_p) {
      const char c = *m_p;
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      *out = static_cast<PRUnichar>(*out * 16 + digit);
    }
    return true;
  }

  static bool IsHigh(PRUnichar unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
  static bool IsLow(PRUnichar unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

  // An escape from its backslash; \u escapes of surrogates come in whole pairs.
  bool Escape(std::string* out) {
    if (m_pEnd - m_p < 2) return false;
    const char c = m_p[1];
    m_p += 2;
    static const char kFrom[] = "\"\\/bfnrt";
    static const char kTo[] = "\"\\/\b\f\n\r\t";
    // For a zero byte strchr would match the terminator of kFrom, hence the guard.
    if (const char* simple = c ? std::strchr(kFrom, c) : nullptr) {
      out->push_back(kTo[simple - kFrom]);
      return true;
    }
    PRUnichar units[2];
    if (c != 'u' || !Hex4(&units[0]) || IsLow(units[0])) return false;
    const bool pair = IsHigh(units[0]);
    if (pair && (!Word("\\u", 2) || !Hex4(&units[1]) || !IsLow(units[1]))) return false;
    ztAppendUTF16AsUTF8(units, pair ? 2 : 1, out);
    return true;
  }

  const char* m_p;
  const char* m_pEnd;
  const int m_iMaxDepth;
  bool m_bTooDeep = false;
};

ztJSONValue::Parsed ztJSONValue::Parse(std::string_view text, int maxDepth, ztJSONValue* out) {
  *out = ztJSONValue();
  return ztJSONReader(text, maxDepth).Read(out);
}

const ztJSONValue* ztJSONValue::Find(std::string_view name) const {
  // Searches from the end so that, of members sharing a name, the last one is found.
  for (auto it = m_members.rbegin(); it != m_members.rend(); ++it) {
    if (it->first == name) return &it->second;
  }
  return nullptr;
}
