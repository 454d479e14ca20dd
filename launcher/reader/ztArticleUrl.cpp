#include "launcher/reader/ztArticleUrl.h"

#include <prmem.h>

#include "core/ZTEnvir.h"
#include "platform/xpcom/ztPercentEncode.h"

namespace {

const char kHitMarkup[] =
    "&startHltTag=%3Ca+name%3D%22zthlt_%22%3E%3C%2Fa%3E%3Cmark%3E&endHltTag=%3C%2Fmark%3E";

// At least one character is kept, so "/" stays "/" while "/a/b//" becomes "/a/b".
std::string WithoutTrailingSlashes(std::string directory) {
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

// Whether the ';'-separated list holds entry.
bool Holds(const std::string& list, const std::string& entry) {
  // Padding both ends makes only whole entries match: in "a;bc" the entry "b" is looked for as
  // ";b;" in ";a;bc;" and not found.
  const std::string padded = ";" + list + ";";
  return padded.find(";" + entry + ";") != std::string::npos;
}

}  // namespace

int ztPutOnSearchPath(ZTEnvir* envir, const std::string& directory) {
  char* value = nullptr;
  int rc = envir->GetValue("PATH", &value);
  // A failed read or a null value counts as absent, so the directory is prepended.
  const bool there = !rc && value && Holds(value, directory);
  PR_Free(value);
  if (there) return 0;
  // Each call puts text in front, so ";" goes first: PATH "x" becomes ";x" and then "/works;x".
  rc = envir->PrependToValue("PATH", ";");
  return rc ? rc : envir->PrependToValue("PATH", directory.c_str());
}

std::string ztParentDirectory(const std::string& directory) {
  const std::string trimmed = WithoutTrailingSlashes(directory);
  const size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a/b/" trims to "/a/b", whose last '/' is at 2, giving "/a". "/a" gives "/". A bare "name"
  // has no '/' and gives ".".
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

std::string ztDirectoryName(const std::string& directory) {
  const std::string trimmed = WithoutTrailingSlashes(directory);
  // With no '/', rfind's npos plus one wraps to 0 and the whole name is kept. "/" itself gives "".
  return trimmed.substr(trimmed.rfind('/') + 1);
}

std::string ztArticleUrl(const std::string& directory, const std::string& config,
                         const std::string& path, const std::vector<PRUint32>& hits) {
  std::string url = "zt://fs/2.0/" +
                    ztPercentEncode(ztDirectoryName(directory) + "/" + config, "/") + "!" +
                    ztPercentEncode(path.empty() || path[0] != '/' ? "/" + path : path, "/");
  for (size_t i = 0; i < hits.size(); ++i) {
    // Hits {3, 7} append "?hlt=3,7".
    url += (i ? "," : "?hlt=") + std::to_string(hits[i]);
  }
  // Hits are marked as the reader's theme marks them: <a name="zthlt_N"></a><mark>…</mark>.
  if (!hits.empty()) url += kHitMarkup;
  return url;
}
