// A dictd database built in memory for the tests: its index and its data.
#ifndef TOOLS_ZT_SOURCE_TESTS_ZTTESTDICTD_H_
#define TOOLS_ZT_SOURCE_TESTS_ZTTESTDICTD_H_

#include <string>
#include <vector>

// A number in dictd's base64 digits.
inline std::string ztTestBase64(unsigned long long value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value);
  return out;
}

// Each article with the headwords that point at it.
struct ztDictd {
  std::string m_index;
  std::string m_dict;

  void Add(const std::vector<std::string>& headwords, const std::string& text) {
    for (const std::string& word : headwords) {
      m_index +=
          word + "\t" + ztTestBase64(m_dict.size()) + "\t" + ztTestBase64(text.size()) + "\n";
    }
    m_dict += text;
  }
};

#endif  // TOOLS_ZT_SOURCE_TESTS_ZTTESTDICTD_H_
