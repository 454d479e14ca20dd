#include "platform/startup/ztChromeRegistry.h"

#include <prio.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/startup/ztServiceLookup.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/ztPlatformContracts.h"

namespace {

// Works byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Reads a regular file whole.
bool ReadFile(const std::string& path, std::string* data) {
  PRFileInfo64 info;
  // Refuses anything but a regular file, such as a folder, before the stream is opened.
  if (PR_GetFileInfo64(path.c_str(), &info) != PR_SUCCESS || info.type != PR_FILE_FILE) {
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *data = bytes.str();
  return true;
}

// Entry names of the folder with "." and ".." skipped by PR_SKIP_BOTH; a folder that cannot be
// opened gives an empty list.
std::vector<std::string> Folders(const std::string& path) {
  std::vector<std::string> names;
  if (PRDir* dir = PR_OpenDir(path.c_str())) {
    while (PRDirEntry* entry = PR_ReadDir(dir, PR_SKIP_BOTH)) names.push_back(entry->name);
    PR_CloseDir(dir);
  }
  return names;
}

// A path inside the chrome folder: no empty, "." or ".." segment, no backslash.
bool SafePath(const std::string& path) {
  // Each '/'-separated segment is checked. getline yields no empty segment after a final '/', so
  // the last line catches that case: "a//b" and "/a" fail at an empty segment, while "a/b/" passes
  // the loop and fails at the end.
  if (path.empty() || path.find('\\') != std::string::npos) return false;
  std::istringstream segments(path);
  for (std::string segment; std::getline(segments, segment, '/');) {
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  return path.back() != '/';
}

std::string TypeOf(const std::string& path) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html"}, {".css", "text/css"},      {".js", "text/javascript"},
      {".png", "image/png"},  {".svg", "image/svg+xml"}, {".properties", "text/plain"}};
  for (const auto& type : kTypes) {
    const std::string ending(type.first);
    // The ending must be strictly shorter than the path, so a file named only ".css" gets the
    // default type, while "style.css" gives text/css.
    if (path.size() > ending.size() &&
        path.compare(path.size() - ending.size(), ending.size(), ending) == 0) {
      return type.second;
    }
  }
  return "application/octet-stream";
}

// Escapes the four characters that matter in HTML text and double-quoted attributes; single quotes
// pass through unchanged.
std::string EscapeHTML(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

nsresult ztChromeRegistry::InitComponent() {
  const std::string program = ztDirectoryPath(NS_XPCOM_CURRENT_PROCESS_DIR);
  // An unresolved program directory leaves m_sChromeDir empty and reports the component as not
  // initialized.
  if (program.empty()) return NS_ERROR_NOT_INITIALIZED;
  m_sChromeDir = program + "/chrome";
  return NS_OK;
}

std::string ztChromeRegistry::Match(const std::string& requested, const std::string& chromeDir) {
  // Trace for "fr_FR.UTF-8": cut at the first '.' or '@' to "fr_FR", lowercased to "fr_fr",
  // underscores turned to hyphens giving "fr-fr", language "fr". An exact case-insensitive folder
  // match returns at once. Otherwise the first folder in directory order whose language part is
  // "fr", such as "fr-CA", is kept. The folder name is returned as spelled on disk.
  std::string wanted = Lower(requested.substr(0, requested.find_first_of(".@")));
  for (char& c : wanted) c = c == '_' ? '-' : c;
  const std::string language = wanted.substr(0, wanted.find('-'));
  // An empty language, as from "", "-US" or ".UTF-8", matches nothing.
  if (language.empty()) return std::string();
  std::string best;
  for (const std::string& locale : Folders(chromeDir + "/lyn/locale")) {
    const std::string lower = Lower(locale);
    if (lower == wanted) return locale;
    if (best.empty() && lower.substr(0, lower.find('-')) == language) best = locale;
  }
  return best;
}

nsresult ztChromeRegistry::SelectUILocale(const char* locale) {
  if (!locale) return NS_ERROR_INVALID_ARG;
  const std::string found = Match(locale, m_sChromeDir);
  if (found.empty()) return NS_ERROR_NOT_AVAILABLE;
  // The cached strings belong to the old UI locale, so they are dropped when it changes; the
  // content locale plays no part in them, so SelectContentLocale keeps the cache.
  if (found != m_sUILocale) m_strings.clear();
  m_sUILocale = found;
  return NS_OK;
}

nsresult ztChromeRegistry::SelectContentLocale(const char* locale) {
  if (!locale) return NS_ERROR_INVALID_ARG;
  const std::string found = Match(locale, m_sChromeDir);
  if (found.empty()) return NS_ERROR_NOT_AVAILABLE;
  m_sContentLocale = found;
  return NS_OK;
}

nsresult ztChromeRegistry::SelectSkin(const char* skin) {
  if (!skin || !*skin || skin[0] == '/') return NS_ERROR_INVALID_ARG;
  const std::string name(skin);
  // Only the first segment is kept, so "modern/extra" selects "modern"; SafePath then rejects "."
  // and "..".
  m_sSkin = name.substr(0, name.find('/'));
  return SafePath(m_sSkin) ? NS_OK : NS_ERROR_INVALID_ARG;
}

nsresult ztChromeRegistry::GetUILocale(nsACString& locale) {
  return ztSetCString(locale, m_sUILocale);
}

nsresult ztChromeRegistry::GetContentLocale(nsACString& locale) {
  return ztSetCString(locale, m_sContentLocale);
}

const std::map<std::string, std::string>& ztChromeRegistry::Strings(const std::string& package) {
  auto found = m_strings.find(package);
  if (found != m_strings.end()) return found->second;
  // The table is inserted before the file is read, so a package whose properties file is missing
  // or unreadable stays cached as empty until the UI locale changes.
  std::map<std::string, std::string>& strings = m_strings[package];
  std::string text;
  ReadFile(m_sChromeDir + "/" + package + "/locale/" + m_sUILocale + "/" + package + ".properties",
           &text);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    // The key is everything before the first '=' and the value everything after, untrimmed, so
    // "title = Lyn" gives key "title " and value " Lyn". A later line with the same key overwrites
    // an earlier one.
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    strings[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return strings;
}

nsresult ztChromeRegistry::GetString(const char* name, nsACString& value) {
  if (!name) return NS_ERROR_INVALID_ARG;
  // Names are looked up in the "lyn" package only.
  const auto& strings = Strings("lyn");
  auto found = strings.find(name);
  return found == strings.end() ? NS_ERROR_NOT_AVAILABLE : ztSetCString(value, found->second);
}

std::string ztChromeRegistry::Substitute(const std::string& package, const std::string& page) {
  const auto& strings = Strings(package);
  std::string out;
  size_t pos = 0;
  // Trace for "A &t; B" with t=x<y: "A " is copied, name "t" is found, "x&lt;y" is appended and
  // scanning resumes after ';'. An '&' whose name is unknown is copied literally and scanning
  // resumes just past it, so "&amp;" stays as is unless a string named "amp" exists. The locale
  // entities insert the selected names unescaped.
  for (size_t amp; (amp = page.find('&', pos)) != std::string::npos;) {
    const size_t semi = page.find(';', amp);
    const std::string name = semi == std::string::npos ? "" : page.substr(amp + 1, semi - amp - 1);
    auto found = strings.find(name);
    out.append(page, pos, amp - pos);
    if (name == "locale.ui" || name == "locale.content") {
      out += name == "locale.ui" ? m_sUILocale : m_sContentLocale;
    } else if (found != strings.end()) {
      out += EscapeHTML(found->second);
    } else {
      out += '&';
      pos = amp + 1;
      continue;
    }
    pos = semi + 1;
  }
  return out + page.substr(pos);
}

nsresult ztChromeRegistry::Load(const char* url, nsACString& contentType, nsACString& data) {
  if (!url) return NS_ERROR_INVALID_ARG;
  std::string rest(url);
  // Query and fragment are cut off before the rest is split at its first two slashes.
  if (rest.compare(0, 9, "chrome://") != 0) return NS_ERROR_INVALID_ARG;
  rest = rest.substr(9);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const size_t slash1 = rest.find('/');
  const size_t slash2 = slash1 == std::string::npos ? slash1 : rest.find('/', slash1 + 1);
  if (slash2 == std::string::npos) return NS_ERROR_FILE_NOT_FOUND;
  const std::string package = rest.substr(0, slash1);
  const std::string part = rest.substr(slash1 + 1, slash2 - slash1 - 1);
  const std::string path = rest.substr(slash2 + 1);
  // The part is compared with three fixed names below, so only package and path need the check
  // that keeps them inside the chrome folder.
  if (!SafePath(package) || !SafePath(path)) return NS_ERROR_FILE_NOT_FOUND;
  std::string file = m_sChromeDir + "/" + package + "/" + part + "/";
  if (part == "locale") {
    file += m_sUILocale + "/";
  } else if (part == "skin") {
    file += m_sSkin + "/";
  } else if (part != "content") {
    return NS_ERROR_FILE_NOT_FOUND;
  }
  std::string bytes;
  if (!ReadFile(file + path, &bytes)) return NS_ERROR_FILE_NOT_FOUND;
  const std::string type = TypeOf(path);
  // Only HTML under content is substituted; locale and skin files are served byte for byte.
  if (part == "content" && type == "text/html") bytes = Substitute(package, bytes);
  ztSetCString(contentType, type);
  return ztSetCString(data, bytes);
}
