/*
 * Keeps a URL as its spec text and works out every part on demand by scanning that text. SchemeOf
 * finds the scheme, PathStartOf skips the scheme and any "//" authority, and the getters cut the
 * path, query and ref from that point. The static Resolve joins a reference to a base by splicing
 * strings, with FoldDots folding the joined path. SetSpec checks only that a scheme is present,
 * and GetPath, GetFilePath and Resolve refuse an unset spec.
 */
#include "platform/xpcom/ztStandardURL.h"

#include <cctype>
#include <vector>

#include "platform/xpcom/ztCStrings.h"

namespace {

size_t PathStartOf(const std::string& url, size_t schemeLength) {
  size_t at = schemeLength + 1;
  if (url.compare(at, 2, "//") != 0) return at;
  size_t end = url.find_first_of("/?#", at + 2);
  return end == std::string::npos ? url.size() : end;
}

// The path with its "." segments dropped and each ".." taking the segment before it (never
// above the root).
std::string FoldDots(const std::string& path) {
  std::vector<std::string> segments;
  size_t at = 0;
  bool last = false;
  while (!last) {
    size_t slash = path.find('/', at);
    last = slash == std::string::npos;
    std::string segment = path.substr(at, last ? std::string::npos : slash - at);
    if (segment == "..") {
      // The first segment is never popped; it is empty for a path that begins with '/'. So "/.."
      // folds to "/" and never climbs above the root.
      if (segments.size() > 1) segments.pop_back();
      // A trailing ".." or "." leaves an empty last segment, so the result ends in '/'. For
      // example, "/a/b/.." folds to "/a/" and "/a/./" stays "/a/".
      if (last) segments.emplace_back();
    } else if (segment == ".") {
      if (last) segments.emplace_back();
    } else {
      segments.push_back(segment);
    }
    // On the last segment slash is npos, so at wraps to 0, but last has already ended the loop.
    at = slash + 1;
  }
  std::string folded;
  // Joining with '/' turns a leading empty segment back into the leading '/'. For example,
  // "/a/b/../c/./d" becomes ["", a, c, d] and then "/a/c/d".
  for (size_t i = 0; i < segments.size(); ++i) folded += (i ? "/" : "") + segments[i];
  return folded;
}

}  // namespace

// The first ':' ends the scheme, and any earlier character outside letters, digits, '+', '-' and
// '.' means there is none. For example, "a+b:x" gives "a+b", while "c d:e", "/x:y" and text
// without ':' all give empty.
std::string ztStandardURL::SchemeOf(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return std::string();
  for (size_t i = 1; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ':') return text.substr(0, i);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') break;
  }
  return std::string();
}

std::string ztStandardURL::Resolve(const std::string& base, const std::string& relative) {
  if (!SchemeOf(relative).empty()) return relative;
  std::string scheme = SchemeOf(base);
  if (relative.compare(0, 2, "//") == 0) return scheme + ":" + relative;
  size_t pathStart = PathStartOf(base, scheme.size());
  // The base path is the span [pathStart, tail), and tail is where the base's query or ref begins.
  size_t tail = base.find_first_of("?#", pathStart);
  if (tail == std::string::npos) tail = base.size();
  if (relative.empty()) return base.substr(0, base.find('#'));
  if (relative[0] == '#') return base.substr(0, base.find('#')) + relative;
  if (relative[0] == '?') return base.substr(0, tail) + relative;
  size_t end = relative.find_first_of("?#");
  std::string path = relative.substr(0, end);
  std::string rest = end == std::string::npos ? std::string() : relative.substr(end);
  // path cannot be empty here, because the reference's first character is neither '?' nor '#'.
  if (path[0] != '/') {
    std::string basePath = base.substr(pathStart, tail - pathStart);
    size_t slash = basePath.rfind('/');
    path = (slash == std::string::npos ? "/" : basePath.substr(0, slash + 1)) + path;
  }
  return base.substr(0, pathStart) + FoldDots(path) + rest;
}

size_t ztStandardURL::PathStart() const {
  return PathStartOf(m_spec, SchemeOf(m_spec).size());
}

nsresult ztStandardURL::GetSpec(nsACString& spec) {
  return ztAssign(spec, m_spec);
}

nsresult ztStandardURL::SetSpec(const nsACString& spec) {
  std::string text = ztToStdString(spec);
  // A rejected spec leaves m_spec as it was.
  if (SchemeOf(text).empty()) return NS_ERROR_MALFORMED_URI;
  m_spec = text;
  return NS_OK;
}

nsresult ztStandardURL::GetScheme(nsACString& scheme) {
  return ztAssign(scheme, SchemeOf(m_spec));
}

nsresult ztStandardURL::GetPath(nsACString& path) {
  if (m_spec.empty()) return NS_ERROR_NOT_INITIALIZED;
  // This path runs to the end of the spec and includes the query and ref; GetFilePath is the
  // getter that stops before them.
  return ztAssign(path, m_spec.substr(PathStart()));
}

nsresult ztStandardURL::Resolve(const nsACString& relative, nsACString& result) {
  if (m_spec.empty()) return NS_ERROR_NOT_INITIALIZED;
  return ztAssign(result, Resolve(m_spec, ztToStdString(relative)));
}

nsresult ztStandardURL::GetFilePath(nsACString& filePath) {
  if (m_spec.empty()) return NS_ERROR_NOT_INITIALIZED;
  size_t start = PathStart();
  size_t end = m_spec.find_first_of("?#", start);
  return ztAssign(filePath, m_spec.substr(start, end == std::string::npos ? end : end - start));
}

nsresult ztStandardURL::GetQuery(nsACString& query) {
  // A '?' that comes after the '#' belongs to the ref. So "x:/p#a?b" has an empty query, while
  // "x:/p?q#r" gives "q".
  size_t start = m_spec.find('?', PathStart());
  size_t ref = m_spec.find('#');
  if (start == std::string::npos || (ref != std::string::npos && ref < start)) {
    return ztAssign(query, std::string());
  }
  return ztAssign(query,
                  m_spec.substr(start + 1, ref == std::string::npos ? ref : ref - start - 1));
}

nsresult ztStandardURL::GetRef(nsACString& ref) {
  size_t start = m_spec.find('#');
  return ztAssign(ref, start == std::string::npos ? std::string() : m_spec.substr(start + 1));
}
