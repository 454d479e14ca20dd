/*
 * Simplifies a regular expression one character at a time. SyntaxLength decides how many leading
 * bytes are syntax, and those are copied unchanged. Any other character goes to the surrogate
 * simplifier, and an escaped literal keeps its backslash in front of the result. Without a
 * surrogate, everything is copied as whole UTF-8 characters. CreateRegExpSimplifier is the
 * module's factory entry.
 */
#include "modules/regexp/ztRegExpStringSimplifier.h"

#include <plstr.h>
#include <prprf.h>

#include <cstring>
#include <new>

#include "core/ZTErrors.h"
#include "core/ztUTF8.h"

namespace {

bool IsAsciiPunct(char c) {
  // Printable ASCII other than letters, digits and space, such as '(', '*', '[', '\\', '{' and
  // '~'.
  return (c > ' ' && c < '0') || (c > '9' && c < 'A') || (c > 'Z' && c < 'a') ||
         (c > 'z' && c < 0x7F);
}
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

PRUint32 ztRegExpStringSimplifier::SyntaxLength(const char* text) {
  // Each punctuation character other than a backslash is one byte of syntax. Letters, digits and
  // non-ASCII bytes return 0 as literals.
  if (IsAsciiPunct(text[0]) && text[0] != '\\') return 1;
  if (text[0] != '\\') return 0;
  // A backslash at the end, or before a character beyond ASCII (a literal: simplified).
  if (!text[1]) return 1;
  if (static_cast<unsigned char>(text[1]) >= 0x80) return 0;
  // A letter followed by a braced argument is syntax through the closing brace: "\\p{Lu}" gives 6.
  // With no closing brace, it falls back to 2.
  if (IsAsciiLetter(text[1]) && text[2] == '{') {
    const char* close = std::strchr(text + 2, '}');
    if (close) return static_cast<PRUint32>(close - text) + 1;
  }
  // Any other escape, such as "\\d" or "\\.", is two bytes of syntax.
  return 2;
}

int ztRegExpStringSimplifier::Copy(const char* text, PRUint32 bytes, char* buffer,
                                   PRUint32* puLength) {
  // puLength holds the buffer's room on entry and the bytes written on return.
  if (bytes > *puLength) return ZT_E_NOMEM;
  std::memcpy(buffer, text, bytes);
  *puLength = bytes;
  return ZT_OK;
}

int ztRegExpStringSimplifier::SimplifyFirstChar(const char* text, PRUint32* puConsumed,
                                                char* buffer, PRUint32* puLength) {
  // An empty text consumes and writes nothing.
  if (!*text) {
    *puConsumed = *puLength = 0;
    return ZT_OK;
  }
  PRUint32 bytes = SyntaxLength(text);
  if (bytes || !m_pSurrogate) {
    if (!bytes) {
      PRUint32 c = 0;
      // A byte that does not decode as UTF-8 is copied alone, so each call consumes at least one
      // byte.
      if (CharUTF8ToUCS4(&c, text, &bytes) != 0 || bytes == 0) bytes = 1;
    }
    *puConsumed = bytes;
    return Copy(text, bytes, buffer, puLength);
  }
  // An escaped literal keeps its backslash before the simplified character.
  const PRUint32 escape = text[0] == '\\' ? 1 : 0;
  // One byte is needed for the backslash; the surrogate gets the room after it.
  if (escape && *puLength < 1) return ZT_E_NOMEM;
  PRUint32 length = *puLength - escape;
  const int rc =
      m_pSurrogate->SimplifyFirstChar(text + escape, puConsumed, buffer + escape, &length);
  if (rc != ZT_OK) return rc;
  // The backslash is written only after the surrogate has succeeded.
  if (escape) buffer[0] = '\\';
  *puConsumed += escape;
  *puLength = length + escape;
  return ZT_OK;
}

void ztRegExpStringSimplifier::ComputeIdentity() {
  const char* surrogate = m_pSurrogate ? m_pSurrogate->GetSharedIdentity() : nullptr;
  // The surrogate's identity follows the prefix, as in
  // "simplifier:regexp:simplifier:unicode:uni_case,uni_comp".
  m_pcIdentity = PR_smprintf("simplifier:regexp:%s", surrogate ? surrogate : "");
}

int CreateRegExpSimplifier(const char*, ZTRefCount** ppOut) {
  // The name argument is ignored, and the new object is handed over directly.
  if (!ppOut) return ZT_E_INVALID;
  ztRegExpStringSimplifier* simplifier = new (std::nothrow) ztRegExpStringSimplifier();
  if (!simplifier) return ZT_E_NOMEM;
  *ppOut = simplifier;
  return ZT_OK;
}
