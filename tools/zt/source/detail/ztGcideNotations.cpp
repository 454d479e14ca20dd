/*
 * Rewrites GCIDE's ASCII spellings as UTF-8 text. ztGcideLetters scans for bracketed names, looks
 * each one up by binary search in a name-sorted table and copies everything else unchanged.
 * ztGcideMark gives the character each pronunciation mark is shown as, and ztGcideSeparators lists
 * the backslash and those same characters, so the two must be changed together.
 */
#include "tools/zt/source/detail/ztGcideNotations.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct ztNotation {
  const char* m_pcName;  // between the brackets
  const char* m_pcText;  // UTF-8
};

// Every notation found in GCIDE 0.48, sorted by name (byte order). Combining marks: U+0304
// macron, U+0306 breve, U+0307 dot above, U+0303 tilde, U+0324 diaeresis below, U+0331 macron
// below, U+035D double breve, U+035E double macron, U+035F double macron below.
const ztNotation kNotations[] = {
    {"\"e", "ë"},         {"\"i", "ï"},          {"\"o", "ö"},        {"\"u", "ü"},
    {"'E", "É"},          {"'a", "á"},           {"'e", "é"},         {"'i", "í"},
    {"'o", "ó"},          {"'u", "ú"},           {"*a", "å"},         {"*u", "ů"},
    {",c", "ç"},          {"-e", "e\xCC\xB1"},   {"-i", "i\xCC\xB1"}, {"-o", "o\xCC\xB1"},
    {"-u", "u\xCC\xB1"},  {".a", "ȧ"},           {".c", "ċ"},         {".h", "ḥ"},
    {".m", "ṃ"},          {".n", "ṇ"},           {".r", "ṛ"},         {".t", "ṭ"},
    {".u", "u\xCC\x87"},  {".z", "ẓ"},           {"=O", "Ō"},         {"=a", "ā"},
    {"=ae", "ǣ"},         {"=e", "ē"},           {"=o", "ō"},         {"=oo", "o\xCD\x9Eo"},
    {"=u", "ū"},          {"=y", "ȳ"},           {"AE", "Æ"},         {"Chi", "Χ"},
    {"Delta", "Δ"},       {"Edh", "Ð"},          {"Gamma", "Γ"},      {"Lambda", "Λ"},
    {"MU", "Μ"},          {"OE", "Œ"},           {"Omega", "Ω"},      {"Omicron", "Ο"},
    {"Pi", "Π"},          {"RHO", "Ρ"},          {"Sigma", "Σ"},      {"Tau", "Τ"},
    {"Theta", "Θ"},       {"Upsilon", "Υ"},      {"^a", "â"},         {"^e", "ê"},
    {"^i", "î"},          {"^o", "ô"},           {"^u", "û"},         {"`a", "à"},
    {"`e", "è"},          {"`i", "ì"},           {"`o", "ò"},         {"`u", "ù"},
    {"a^", "ă"},          {"add", "a\xCC\xA4"},  {"ae", "æ"},         {"alpha", "α"},
    {"als", "a\xCC\xB1"}, {"asl", "a\xCC\xB1"},  {"asper", "῾"},      {"asterism", "⁂"},
    {"aum", "ä"},         {"bar", "|"},          {"beta", "β"},       {"bprime", "″"},
    {"breve", "˘"},       {"cacute", "ć"},       {"ccaron", "č"},     {"chi", "χ"},
    {"crescent", "⏑"},    {"cuberoot", "∛"},     {"dag", "‡"},        {"dagger", "†"},
    {"deg", "°"},         {"delta", "δ"},        {"digamma", "ϝ"},    {"div", "÷"},
    {"divby", "÷"},       {"downslur", "⌢"},     {"dsdot", "ḍ"},      {"e^", "ĕ"},
    {"epsilon", "ε"},     {"eta", "η"},          {"eth", "ð"},        {"ffllig", "ﬄ"},
    {"filig", "ﬁ"},       {"flat", "♭"},         {"fllig", "ﬂ"},      {"frac19", "¹⁄₉"},
    {"frac37", "³⁄₇"},    {"frac43", "⁴⁄₃"},     {"frac67", "⁶⁄₇"},   {"gamma", "γ"},
    {"hand", "☞"},        {"i^", "ĭ"},           {"imac", "ī"},       {"iota", "ι"},
    {"kappa", "κ"},       {"lambda", "λ"},       {"ldqo", "“"},       {"lsdot", "ḷ"},
    {"mdot", "ṁ"},        {"middot", "·"},       {"min", "′"},        {"mtil", "m\xCC\x83"},
    {"mu", "μ"},          {"nabla", "∇"},        {"natural", "♮"},    {"nbsp", "\xC2\xA0"},
    {"ng", "ṉ"},          {"nu", "ν"},           {"o^", "ŏ"},         {"oe", "œ"},
    {"omicron", "ο"},     {"oo^", "o\xCD\x9Do"}, {"ounceap", "℥"},    {"para", "¶"},
    {"phi", "φ"},         {"pi", "π"},           {"pounds", "£"},     {"rarr", "→"},
    {"rdqo", "”"},        {"rho", "ρ"},          {"root", "√"},       {"rsquo", "’"},
    {"schwa", "ə"},       {"sec", "″"},          {"sect", "§"},       {"sharp", "♯"},
    {"sigma", "σ"},       {"sigmat", "ς"},       {"spasp", "῾"},      {"tau", "τ"},
    {"th", "t\xCD\x9Fh"}, {"theta", "θ"},        {"thorn", "þ"},      {"times", "×"},
    {"tsdo", "ṭ"},        {"u^", "ŭ"},           {"udd", "ṳ"},        {"upsilon", "υ"},
    {"upslur", "⌣"},      {"xi", "ξ"},           {"y^", "y\xCC\x86"}, {"yogh", "ȝ"},
    {"zdot", "ż"},        {"~a", "ã"},           {"~e", "ẽ"},         {"~l", "l\xCC\x83"},
    {"~n", "ñ"},
};

// The longest name in the table.
constexpr size_t kMaxName = 8;

// Looks up the name between text[open] and text[close]; the lookup is a binary search, so
// kNotations must stay sorted in strcmp order, or rows past a misplaced one can be missed.
const char* Notation(const std::string& text, size_t open, size_t close) {
  const std::string name = text.substr(open + 1, close - open - 1);
  // lower_bound gives the first row not less than the name; only an exact match counts, so "a"
  // finds nothing, though the row "a^" starts with it.
  const auto found = std::lower_bound(std::begin(kNotations), std::end(kNotations), name,
                                      [](const ztNotation& n, const std::string& key) {
                                        return std::strcmp(n.m_pcName, key.c_str()) < 0;
                                      });
  return found != std::end(kNotations) && name == found->m_pcName ? found->m_pcText : nullptr;
}

}  // namespace

std::string ztGcideLetters(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Each pass copies the text up to the next '[' and then either a notation's characters or the
    // bracket alone: "x[ae]y" becomes "xæy".
    const size_t open = text.find('[', i);
    if (open == std::string::npos) break;
    // The name stops at the next bracket of either kind, so in "[[ae]" the first '[' is kept as
    // written and the scan resumes on "[ae]", giving "[æ".
    const size_t close = text.find_first_of("[]", open + 1);
    out.append(text, i, open - i);
    // Names longer than kMaxName cannot be in the table and are not looked up; an unclosed '[' is
    // kept as well.
    const char* letters =
        close != std::string::npos && text[close] == ']' && close - open - 1 <= kMaxName
            ? Notation(text, open, close)
            : nullptr;
    if (letters) {
      out += letters;
      i = close + 1;
    } else {
      out += '[';
      i = open + 1;
    }
  }
  // Copies the tail after the last bracket handled, or the whole text when it has no '['.
  out.append(text, i, std::string::npos);
  return out;
}

// Each character returned here must also be among those ztGcideSeparators lists; any other byte,
// the backslash included, gives null.
const char* ztGcideMark(char c) {
  switch (c) {
    case '*':
      return "·";
    case '"':
      return "″";
    case '`':
      return "′";
    default:
      return nullptr;
  }
}

// Besides the backslash, these are the code points of the three characters ztGcideMark returns, so
// they change together.
std::vector<PRUint32> ztGcideSeparators() {
  return {0x5C, 0xB7, 0x2032, 0x2033};
}
