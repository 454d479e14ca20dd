/*
 * Builds JSON text by appending to one string. Each value, key or opening bracket first calls
 * Separate, which decides on a comma from the last character written. AppendEscaped quotes and
 * escapes both keys and texts.
 */
#include "platform/xpcom/ztJSONWriter.h"

#include <charconv>

#include "platform/xpcom/ztUTF16.h"

namespace {

// The escape of a byte below 0x20, a quote or a backslash (else null).
const char* ShortEscape(unsigned char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return nullptr;
  }
}

}  // namespace

void ztJSONWriter::Separate() {
  // No comma is written at the start or right after {, [ or a key's colon. For example,
  // BeginObject, Key("a"), Unsigned(1), Key("b") yields {"a":1,"b":
  if (!m_text.empty() && m_text.back() != '{' && m_text.back() != '[' && m_text.back() != ':') {
    m_text.push_back(',');
  }
}

void ztJSONWriter::Open(char bracket) {
  Separate();
  m_text.push_back(bracket);
}

void ztJSONWriter::Key(std::string_view name) {
  Separate();
  AppendEscaped(name);
  m_text.push_back(':');
}

void ztJSONWriter::Null() {
  Separate();
  m_text += "null";
}

void ztJSONWriter::Bool(bool value) {
  Separate();
  m_text += value ? "true" : "false";
}

void ztJSONWriter::Unsigned(unsigned long long value) {
  Separate();
  // 24 characters hold the 20 digits of the largest 64-bit value plus a sign.
  char digits[24];
  m_text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void ztJSONWriter::Signed(long long value) {
  Separate();
  char digits[24];
  m_text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void ztJSONWriter::Text(std::string_view text) {
  Separate();
  AppendEscaped(text);
}

void ztJSONWriter::AppendEscaped(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  // Reserves room for the text and its two quotes; escapes may still make it grow.
  m_text.reserve(m_text.size() + text.size() + 2);
  m_text.push_back('"');
  while (p < end) {
    const auto* plain = p;
    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
    m_text.append(reinterpret_cast<const char*>(plain), static_cast<size_t>(p - plain));
    if (p == end) break;
    if (*p >= 0x80) {
      bool wellFormed = false;
      const size_t used = ztUTF8Sequence(p, static_cast<size_t>(end - p), &wellFormed);
      if (wellFormed) {
        m_text.append(reinterpret_cast<const char*>(p), used);
      } else {
        // A malformed sequence becomes U+FFFD and its used bytes are skipped, so each malformed
        // start gets one replacement.
        m_text += "\xEF\xBF\xBD";
      }
      p += used;
    } else if (const char* escape = ShortEscape(*p)) {
      m_text += escape;
      ++p;
    } else {
      static const char kHex[] = "0123456789abcdef";
      const char control[] = {'\\', 'u', '0', '0', kHex[*p >> 4], kHex[*p & 0xF]};
      m_text.append(control, sizeof control);
      ++p;
    }
  }
  m_text.push_back('"');
}
