#include "platform/xpcom/ztUTF16.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/xpcom/nsMemory.h"

namespace {

const PRUint32 kReplacement = 0xFFFD;

void PutUTF8(PRUint32 c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void PutUTF16(PRUint32 c, ztUTF16String* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<PRUnichar>(c));
  } else {
    c -= 0x10000;
    out->push_back(static_cast<PRUnichar>(0xD800 | (c >> 10)));
    out->push_back(static_cast<PRUnichar>(0xDC00 | (c & 0x3FF)));
  }
}

// Decodes one character at text[0..length); *used gets the bytes it takes (at least 1). A
// malformed sequence (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF,
// cut short) takes its lead byte only and decodes as U+FFFD.
PRUint32 DecodeUTF8(const unsigned char* text, size_t length, size_t* used) {
  *used = 1;
  const unsigned char lead = text[0];
  if (lead < 0x80) return lead;
  size_t extra;
  PRUint32 c, minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  if (extra >= length) return kReplacement;
  for (size_t i = 1; i <= extra; ++i) {
    if ((text[i] & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (text[i] & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  *used = extra + 1;
  return c;
}

// Runs of ASCII characters up to this length are appended character by character, into the
// room the caller reserved: cheaper than resizing for the few characters of a key or a word.
const size_t kShortRun = 16;

// Appends the run of ASCII characters that begins at text[i], unchanged; the index after it.
template <class From, class To>
size_t AppendASCII(const From* text, size_t i, size_t length, To* out) {
  size_t end = i;
  while (end < length && text[end] < 0x80) ++end;
  if (end - i <= kShortRun) {
    for (size_t k = i; k < end; ++k) out->push_back(static_cast<typename To::value_type>(text[k]));
    return end;
  }
  const size_t at = out->size();
  out->resize(at + (end - i));
  std::copy(text + i, text + end, out->begin() + static_cast<std::ptrdiff_t>(at));
  return end;
}

}  // namespace

void ztAppendUTF16AsUTF8(const PRUnichar* text, size_t length, std::string* out) {
  out->reserve(out->size() + length);
  for (size_t i = 0; i < length; ++i) {
    i = AppendASCII(text, i, length, out);
    if (i == length) break;
    PRUint32 c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    PutUTF8(c, out);
  }
}

void ztAppendUTF8AsUTF16(const char* text, size_t length, ztUTF16String* out) {
  out->reserve(out->size() + length);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (size_t i = 0; i < length;) {
    i = AppendASCII(bytes, i, length, out);
    if (i == length) break;
    size_t used;
    PutUTF16(DecodeUTF8(bytes + i, length - i, &used), out);
    i += used;
  }
}

size_t ztUTF8Sequence(const unsigned char* text, size_t length, bool* wellFormed) {
  const unsigned char lead = text[0];
  size_t needed = 3;
  unsigned char low = 0x80, high = 0xBF;  // the range of the next byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) low = 0xA0;   // overlong below
    if (lead == 0xED) high = 0x9F;  // surrogates above
  } else if (lead < 0xF0 || lead > 0xF4) {
    *wellFormed = false;
    return 1;
  } else if (lead == 0xF0) {
    low = 0x90;
  } else if (lead == 0xF4) {
    high = 0x8F;  // beyond U+10FFFF above
  }
  size_t used = 1;
  while (used <= needed && used < length && text[used] >= low && text[used] <= high) {
    ++used;
    low = 0x80, high = 0xBF;
  }
  *wellFormed = used == needed + 1;
  return used;
}

size_t ztUTF16Length(const PRUnichar* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

nsresult ztCloneUTF16(const ztUTF16String& text, PRUnichar** out) {
  if (!out) return NS_ERROR_NULL_POINTER;
  const size_t bytes = (text.size() + 1) * sizeof(PRUnichar);
  *out = static_cast<PRUnichar*>(NS_Alloc(bytes));
  if (!*out) return NS_ERROR_OUT_OF_MEMORY;
  std::memcpy(*out, text.c_str(), bytes);
  return NS_OK;
}
