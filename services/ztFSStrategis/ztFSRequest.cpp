/*
 * Cuts a request string into configuration, target and query, and decodes their escapes on demand.
 * Parse fills the members that Parameter, DecodedConfiguration, DecodedPath and HighlightPositions
 * read later, so it must run first. A failed Parse leaves them as they were. In query text a bad
 * "%" becomes "?", while the configuration and path keep it as "%".
 */
#include "services/ztFSStrategis/ztFSRequest.h"

#include <cstdlib>

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte of the escape at text[at] ("%" and two hexadecimal digits), or -1.
int EscapeAt(const std::string& text, size_t at) {
  // Both digits must lie inside text, so a "%" in either of the last two places is never an
  // escape.
  if (at + 2 >= text.size()) return -1;
  int high = HexValue(text[at + 1]);
  int low = HexValue(text[at + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// text with its escapes decoded; a "%" without two digits becomes malformed.
std::string Unescape(const std::string& text, bool plusIsSpace, const char* malformed) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+' && plusIsSpace) {
      decoded += ' ';
    } else if (text[i] != '%') {
      decoded += text[i];
    } else if (int byte = EscapeAt(text, i); byte >= 0) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      // Only the "%" is replaced and the scan goes on at the next byte. So "%%41" decodes to "%A"
      // in a path and to "?A" in a query.
      decoded += malformed;
    }
  }
  return decoded;
}

}  // namespace

std::string ztDecodeQueryText(const std::string& text) {
  return Unescape(text, true, "?");
}

bool ztFSRequest::Parse(const std::string& request) {
  size_t slash = request.find('/');
  if (slash == std::string::npos) return false;
  // A "!" anywhere after the first "/" wins over an earlier "$". "$" marks a number and needs no
  // "/" after it, while "%21" is skipped as three bytes.
  size_t end = request.find('!', slash);
  size_t skip = 1;
  bool byNumber = false;
  if (end == std::string::npos) {
    end = request.find('$', slash);
    byNumber = end != std::string::npos;
    if (!byNumber) {
      end = request.find("%21", slash);
      skip = 3;
    }
  }
  if (end == std::string::npos) return false;
  size_t start = end + skip;
  if (!byNumber && (start >= request.size() || request[start] != '/')) return false;
  size_t targetEnd = request.find_first_of("?#", start);
  size_t fragment = request.find('#', start);
  // Members are assigned only after every check. For example, "w/a!/d/x.html?hlt=1,3#top" gives
  // configuration "w/a", target "/d/x.html" and query "hlt=1,3".
  m_configuration = request.substr(0, end);
  m_bByNumber = byNumber;
  m_target = request.substr(start, targetEnd == std::string::npos ? targetEnd : targetEnd - start);
  m_query.clear();
  if (targetEnd != std::string::npos && request[targetEnd] == '?') {
    m_query = request.substr(targetEnd + 1,
                             fragment == std::string::npos ? fragment : fragment - targetEnd - 1);
  }
  return true;
}

std::string ztFSRequest::Parameter(const std::string& name) const {
  size_t parameters = 0;
  // No more "&"-separated items are examined than the query holds "=" signs, so a query without
  // "=" finds no name.
  for (char c : m_query) parameters += c == '=';
  size_t at = !m_query.empty() && m_query[0] == '&' ? 1 : 0;
  for (; parameters > 0 && at <= m_query.size(); --parameters) {
    size_t end = m_query.find('&', at);
    if (end == std::string::npos) end = m_query.size();
    std::string parameter = m_query.substr(at, end - at);
    size_t equals = parameter.find('=');
    std::string key = parameter.substr(0, equals);
    if (ztDecodeQueryText(key) == name) {
      return equals == std::string::npos ? std::string()
                                         : ztDecodeQueryText(parameter.substr(equals + 1));
    }
    at = end + 1;
  }
  return std::string();
}

std::string ztFSRequest::DecodedConfiguration() const {
  return Unescape(m_configuration, false, "%");
}

std::string ztFSRequest::DecodedPath() const {
  return Unescape(m_target, false, "%");
}

std::vector<unsigned> ztFSRequest::HighlightPositions() const {
  std::vector<unsigned> positions;
  std::string list = Parameter("hlt");
  size_t at = 0;
  while (at < list.size()) {
    size_t comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    positions.push_back(
        static_cast<unsigned>(std::strtoul(list.substr(at, comma - at).c_str(), nullptr, 10)));
    at = comma + 1;
  }
  return positions;
}
