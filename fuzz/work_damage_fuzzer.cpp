// A small work, compiled once when the target starts, damaged as the input says and then read
// end to end: opened, looked up in every mode, searched, its articles shown and described, and
// checked. The first byte picks the file, the second the damage (and whether the description
// keeps its checksums, or is cut back to what works written before them held, so that the
// damage reaches the tables), the next four an offset; the rest are the bytes written.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/ztTempDir.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ZTWorkChecker.h"
#include "tools/zt/work/ZTWorkCompiler.h"

namespace {

namespace fs = std::filesystem;

ZTSourceEntry Entry(const std::string& id, const std::string& headword, const std::string& html) {
  ZTSourceEntry entry;
  entry.m_id = id;
  entry.m_headwords = {headword};
  entry.m_html = html;
  return entry;
}

// The intact work, and the paths of its files (the description last).
struct Work {
  ztTempDir m_dir;
  std::string m_path;
  std::vector<std::string> m_files;
};

Work* Compile() {
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 0);
  Work* work = new Work();
  ZTSource source;
  source.m_manifest = {"tiny", "A tiny work", "en", ""};
  source.m_entries = {Entry("butter", "butter", "<p>Fat churned from <b>cream</b>.</p>"),
                      Entry("cream", "cream", "<p>The fat part of milk; see butter.</p>"),
                      Entry("creme", "crème", "<p>Cream, in French.</p>"),
                      Entry("milk", "milk", "<p>What cows give: cream and more.</p>")};
  source.m_entries[2].m_variants = {"creme"};
  work->m_path = work->m_dir.path() + "/work";
  ZTCompileSummary summary;
  if (ZTWorkCompiler().Compile(source, work->m_path, &summary) != 0) return work;
  for (const auto& item : fs::recursive_directory_iterator(work->m_path)) {
    if (item.is_regular_file())
      work->m_files.push_back(item.path().lexically_relative(work->m_path));
  }
  return work;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void Damage(const std::string& path, const std::string& other, int kind, size_t at,
            const std::string& bytes) {
  std::string content = Read(path);
  at = content.empty() ? 0 : at % (content.size() + 1);
  switch (kind) {
    case 0:  // overwritten in place
      content.replace(at, std::min(bytes.size(), content.size() - at), bytes);
      break;
    case 1:  // truncated, then given the bytes
      content = content.substr(0, at) + bytes;
      break;
    case 2:  // swapped with another file
      content = Read(other);
      Write(other, Read(path));
      break;
    default:  // removed
      fs::remove(path);
      return;
  }
  Write(path, content);
}

void ReadEverything(const std::string& path) {
  ZTWorkChecker checker;
  checker.Check(path);
  ZTWork work;
  if (work.Open(path) != 0) return;
  std::vector<ZTWorkHeadword> headwords;
  for (ZTWork::Mode mode :
       {ZTWork::kExact, ZTWork::kBegins, ZTWork::kEnds, ZTWork::kWildCard, ZTWork::kRegExp}) {
    work.Lookup(mode == ZTWork::kRegExp     ? "cr.*"
                : mode == ZTWork::kWildCard ? "c*"
                                            : "cream",
                mode, false, 20, &headwords);
    for (const ZTWorkHeadword& headword : headwords) {
      std::string id, html;
      work.ArticleId(headword.m_uFile, &id);
      work.Article(headword.m_uFile, "cream", &html);
    }
  }
  std::vector<ZTWorkHit> hits;
  PRUint32 total = 0;
  work.Search("cream or \"fat part\"", 10, &total, &hits);
  PRUint32 file = 0;
  std::string title, where, html;
  if (work.FindArticle("/entries/milk.html", &file) == 0) work.Describe(file, &title, &where);
  for (PRUint32 document = 0; document < 5; ++document) work.Article(document, "", &html);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Work* s_work = Compile();
  if (s_work->m_files.empty() || size < 6 || size > 4096) return 0;
  ztTempDir scratch;
  const std::string copy = scratch.path() + "/work";
  fs::copy(s_work->m_path, copy, fs::copy_options::recursive);
  const std::vector<std::string>& files = s_work->m_files;
  const std::string path = copy + "/" + files[data[0] % files.size()];
  const std::string other = copy + "/" + files[(data[0] + 1u + data[5]) % files.size()];
  const size_t at = data[2] | data[3] << 8 | data[4] << 16;
  Damage(path, other, data[1] & 3, at,
         std::string(reinterpret_cast<const char*>(data) + 6, size - 6));
  if (data[1] & 4) {
    std::string description = Read(copy + "/work.ini");
    const size_t files = description.find("[FILES]");
    if (files != std::string::npos) Write(copy + "/work.ini", description.substr(0, files));
  }
  ReadEverything(copy);
  return 0;
}
