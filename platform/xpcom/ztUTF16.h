// Conversions between UTF-8 and UTF-16 that never read past their input: a malformed UTF-8
// sequence and a lone surrogate each become U+FFFD.
#ifndef PLATFORM_XPCOM_ZTUTF16_H_
#define PLATFORM_XPCOM_ZTUTF16_H_

#include <prtypes.h>

#include <string>

#include "platform/xpcom/nscore.h"

typedef std::basic_string<PRUnichar> ztUTF16String;

NS_COM void ztAppendUTF16AsUTF8(const PRUnichar* text, size_t length, std::string* out);
NS_COM void ztAppendUTF8AsUTF16(const char* text, size_t length, ztUTF16String* out);
// The bytes of the UTF-8 sequence that begins text[0..length) (length > 0, text[0] not ASCII)
// and whether it is well formed; a malformed one is its longest start that could still begin a
// well-formed sequence, its first byte at least (the part one U+FFFD stands for).
NS_COM size_t ztUTF8Sequence(const unsigned char* text, size_t length, bool* wellFormed);
// The length of a NUL-terminated UTF-16 text.
NS_COM size_t ztUTF16Length(const PRUnichar* text);
// A copy of text and its terminating NUL from NS_Alloc in *out, for an out-parameter.
NS_COM nsresult ztCloneUTF16(const ztUTF16String& text, PRUnichar** out);

#endif  // PLATFORM_XPCOM_ZTUTF16_H_
