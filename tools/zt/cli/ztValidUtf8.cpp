#include "tools/zt/cli/ztValidUtf8.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

// The length of the sequence at text[at]: *pbValid when it is well-formed (Unicode's table of
// well-formed byte sequences: the second byte's range depends on the first), else the length
// of its maximal ill-formed part (at least 1), which is replaced by a single U+FFFD.
size_t SequenceLength(const std::string& text, size_t at, bool* pbValid) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  *pbValid = lead < 0x80;
  if (*pbValid) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 1;
  }
  for (size_t k = 1; k < length; ++k) {
    if (at + k >= text.size()) return k;
    const unsigned char byte = static_cast<unsigned char>(text[at + k]);
    if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return k;
  }
  *pbValid = true;
  return length;
}

}  // namespace

std::string ztValidUtf8(const std::string& text) {
  bool valid = true;
  size_t at = 0;
  size_t length = 0;
  while (at < text.size() && ((length = SequenceLength(text, at, &valid)), valid)) at += length;
  if (at == text.size()) return text;
  std::string out = text.substr(0, at);
  for (; at < text.size(); at += length) {
    length = SequenceLength(text, at, &valid);
    if (valid) {
      out.append(text, at, length);
    } else {
      out += kReplacement;
    }
  }
  return out;
}
