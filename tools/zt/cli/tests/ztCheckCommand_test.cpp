// zt check on the sample work, and every reading command on copies of it damaged in each way a
// disk, a copy or a download damages files: none aborts, the damage is told by name at once
// where it changes a file's size or a small file, and zt check names every damaged file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "testing/ztTempDir.h"
#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

namespace fs = std::filesystem;

void Overwrite(const std::string& path, const std::string& bytes) {
  // The temporary stream truncates the file, writes the bytes and closes at the end of the
  // statement.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as binary; a file that cannot be opened yields an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Applies edit to the bytes of the file.
void Edit(const std::string& path, const std::function<void(std::string*)>& edit) {
  // Read, edit and rewrite the whole file in place.
  std::string bytes = Read(path);
  edit(&bytes);
  Overwrite(path, bytes);
}

// The lines of a text file with line n (from 0) removed, doubled or replaced.
void EditLine(const std::string& path, size_t n, const std::function<std::string(std::string)>& f) {
  Edit(path, [&](std::string* bytes) {
    std::vector<std::string> lines = ztLines(*bytes);
    bytes->clear();
    // Every other line is written back with a newline added; the replacement for line n must
    // supply its own newline, and returning "" deletes the line.
    for (size_t i = 0; i < lines.size(); ++i) *bytes += i == n ? f(lines[i]) : lines[i] + "\n";
  });
}

// Three renames through a temporary ".swap" name exchange the two files' names.
void Swap(const std::string& a, const std::string& b) {
  fs::rename(a, a + ".swap");
  fs::rename(b, a);
  fs::rename(a + ".swap", b);
}

// The files zt check --json names as damaged.
std::set<std::string> DamagedFiles(const std::string& work) {
  // A damaged work must make check exit 1.
  const ztToolRun run = ztRunTool({"check", work, "--json"});
  EXPECT_EQ(run.m_iStatus, 1) << run.m_out << run.m_err;
  // Parsing without exceptions yields a discarded value on bad JSON, so a broken report shows as
  // an empty set instead of throwing.
  const auto report = nlohmann::json::parse(run.m_out, nullptr, false);
  std::set<std::string> files;
  if (report.is_discarded()) return files;
  for (const auto& damage : report["damaged"]) files.insert(damage["file"].get<std::string>());
  return files;
}

// The description without the files and checksums that works written before them lacked.
void WithoutChecksums(const std::string& work) {
  // Erases from "[FILES]" to the end of the text, so the section must be present and must be the
  // last one; when it is absent, find returns npos and erase throws std::out_of_range.
  Edit(work + "/work.ini", [](std::string* bytes) { bytes->erase(bytes->find("[FILES]")); });
}

TEST(ztCheckCommand, FindsTheSampleWorkIntact) {
  const ztToolRun text = ztRunTool({"check", ztSampleWork()});
  EXPECT_EQ(text.m_iStatus, 0) << text.m_err;
  EXPECT_NE(text.m_out.find(": intact ("), std::string::npos) << text.m_out;
  const ztToolRun json = ztRunTool({"check", ztSampleWork(), "--json"});
  EXPECT_EQ(json.m_iStatus, 0) << json.m_err;
  const auto report = nlohmann::json::parse(json.m_out);
  EXPECT_EQ(report["intact"], true);
  EXPECT_EQ(report["checksums"], true);
  EXPECT_GT(report["files"].get<int>(), 40);
  // the headwords' 7, the index's 9, the articles' 4, the autocomplete's 3
  EXPECT_EQ(report["tables"], 23);
  EXPECT_TRUE(report["damaged"].empty());
}

TEST(ztCheckCommand, NamesEveryDamagedFileAndReadersFailClearlyAtOnce) {
  // Paths relative to the work directory, in the same form check reports them.
  const std::string kDocs = "index/docs/records.dat";
  const std::string kArticles = "articles/files/f3.0.dat";
  const std::string kWords = "headwords/words/config.cft";
  const std::string kLookup = "headwords/lookup/f0.0.dat";
  const std::string kRevLookup = "headwords/revlookup/f0.0.dat";
  const std::string kCapLinks = "headwords/caplinks/records.dat";
  const std::string kEntries = "headwords/entries/records.dat";
  const struct {
    const char* m_pcName;
    std::function<void(const std::string&)> m_damage;
    std::set<std::string> m_damaged;
  } kCases[] = {
      {"table file truncated",
       [&](const std::string& w) { fs::resize_file(w + "/" + kDocs, 10); },
       {kDocs}},
      {"bits flipped",
       [&](const std::string& w) {
         // XOR with 0x24 changes two bits of byte 500 without changing the size; the file must be
         // longer than 500 bytes.
         Edit(w + "/" + kArticles, [](std::string* b) { (*b)[500] ^= 0x24; });
       },
       {kArticles}},
      {"run zeroed",
       [&](const std::string& w) {
         // Forty bytes from offset 20 become NUL, and the file keeps its size.
         Edit(w + "/" + kLookup, [](std::string* b) { b->replace(20, 40, std::string(40, '\0')); });
       },
       {kLookup}},
      {"configuration line deleted",
       [&](const std::string& w) { EditLine(w + "/" + kWords, 2, [](std::string) { return ""; }); },
       {kWords}},
      {"configuration line doubled",
       [&](const std::string& w) {
         // The third line of the table description is written twice.
         EditLine(w + "/" + kWords, 2, [](std::string l) { return l + "\n" + l + "\n"; });
       },
       {kWords}},
      {"configuration line of garbage",
       [&](const std::string& w) {
         // The line keeps its length but every byte becomes 0xFF.
         EditLine(w + "/" + kWords, 2,
                  [](std::string l) { return std::string(l.size(), '\xFF') + "\n"; });
       },
       {kWords}},
      {"description line deleted",
       [&](const std::string& w) { EditLine(w + "/work.ini", 2, [](std::string) { return ""; }); },
       {"work.ini"}},
      {"description line of garbage",
       [&](const std::string& w) {
         // Bytes are put before the description's eighth line and its text is kept after them.
         EditLine(w + "/work.ini", 7, [](std::string l) { return "\xC3\x28=" + l + "\n"; });
       },
       {"work.ini"}},
      {"table files of different sizes swapped",
       [&](const std::string& w) { Swap(w + "/" + kLookup, w + "/" + kRevLookup); },
       {kLookup, kRevLookup}},
      {"table files of the same size swapped",
       [&](const std::string& w) { Swap(w + "/" + kCapLinks, w + "/" + kEntries); },
       {kCapLinks, kEntries}},
      {"file removed", [&](const std::string& w) { fs::remove(w + "/" + kArticles); }, {kArticles}},
  };
  // Each case damages a fresh copy in its own temporary directory, so damage never builds up
  // across cases.
  for (const auto& c : kCases) {
    ztTempDir dir;
    const std::string work = ztCopySampleWork(dir.path());
    c.m_damage(work);
    // check must name exactly the files in the case, no more and no fewer.
    EXPECT_EQ(DamagedFiles(work), c.m_damaged) << c.m_pcName;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lookup", work, "cafe", "--json"},
          {"search", work, "butter", "--json"}}) {
      // lookup and search with --json must exit 1 and print a JSON object whose "error" names a
      // damaged file.
      const ztToolRun run = ztRunTool(args);
      EXPECT_EQ(run.m_iStatus, 1) << c.m_pcName << ", " << args[0] << ": " << run.m_out;
      const auto error = nlohmann::json::parse(run.m_out, nullptr, false);
      ASSERT_FALSE(error.is_discarded()) << c.m_pcName << ": " << run.m_out;
      const std::string reason = error["error"];
      // std::set keeps its strings sorted, so begin() is the smallest name; for the swap of lookup
      // and revlookup the reason must name headwords/lookup/f0.0.dat.
      EXPECT_NE(reason.find(*c.m_damaged.begin()), std::string::npos)
          << c.m_pcName << ": " << reason;
    }
    // Showing an article by its path must fail with exactly one line on stderr.
    const ztToolRun show = ztRunTool({"show", work, "--path", "/entries/cafe.html"});
    EXPECT_EQ(show.m_iStatus, 1) << c.m_pcName;
    EXPECT_EQ(ztLines(show.m_err).size(), 1u) << c.m_pcName << ": " << show.m_err;
  }
}

// A work written before checksums were recorded opens and answers as before; zt check reads
// its tables' structure only, and still finds a table whose blocks no longer inflate.
TEST(ztCheckCommand, ChecksTheStructureOfWorksWithoutChecksums) {
  ztTempDir dir;
  const std::string work = ztCopySampleWork(dir.path());
  // The description now lacks its [FILES] section.
  WithoutChecksums(work);
  const ztToolRun lookup = ztRunTool({"lookup", work, "cafe"});
  EXPECT_EQ(lookup.m_iStatus, 0) << lookup.m_err;
  // Without checksums the work must answer exactly as the intact sample does.
  EXPECT_EQ(lookup.m_out, ztRunTool({"lookup", ztSampleWork(), "cafe"}).m_out);
  const ztToolRun intact = ztRunTool({"check", work, "--json"});
  EXPECT_EQ(intact.m_iStatus, 0) << intact.m_out;
  const auto report = nlohmann::json::parse(intact.m_out);
  EXPECT_EQ(report["checksums"], false);
  EXPECT_EQ(report["tables"], 23);

  Edit(work + "/articles/files/f3.0.dat",
       [](std::string* b) { b->replace(100, 200, std::string(200, '\0')); });
  // Without checksums the damage is reported by the table's directory, not by its data file.
  EXPECT_EQ(DamagedFiles(work), std::set<std::string>{"articles/files"});
  const ztToolRun text = ztRunTool({"check", work});
  EXPECT_NE(text.m_out.find("articles/files: "), std::string::npos) << text.m_out;
}

// Works compiled before media kept their final byte, or before autocomplete tables, are noted.
TEST(ztCheckCommand, NotesWorksCompiledBeforeNewerParts) {
  // Each case pairs a description line with the note check prints when it is missing and the JSON
  // field that becomes false.
  struct Case {
    const char* line;  // the description's line an older compiler did not write
    const char* note;
    const char* field;
  } cases[] = {
      {"MEDIANUL=1\n", "note: compiled before media files kept a final NUL byte",
       "terminated_media"},
      {"LEVEL0=autocomplete/keys\n", "note: compiled without autocomplete tables", "autocomplete"},
  };
  for (const Case& c : cases) {
    // The intact sample must not carry the note.
    EXPECT_EQ(ztRunTool({"check", ztSampleWork()}).m_out.find(c.note), std::string::npos);
    ztTempDir dir;
    const std::string work = ztCopySampleWork(dir.path());
    WithoutChecksums(work);
    // Removes the line exactly; it must occur in work.ini.
    Edit(work + "/work.ini", [&](std::string* b) { b->erase(b->find(c.line), strlen(c.line)); });
    const ztToolRun text = ztRunTool({"check", work});
    EXPECT_EQ(text.m_iStatus, 0) << text.m_out;
    // rfind at position 0 tests that the output begins with the note.
    EXPECT_EQ(text.m_out.rfind(c.note, 0), 0u) << text.m_out;
    const auto report = nlohmann::json::parse(ztRunTool({"check", work, "--json"}).m_out);
    EXPECT_EQ(report[c.field], false) << c.field;
  }
}

TEST(ztCheckCommand, RefusesWhatIsNoWork) {
  ztTempDir dir;
  // An empty directory is no work: status 1 and JSON code 11.
  const ztToolRun run = ztRunTool({"check", dir.path(), "--json"});
  EXPECT_EQ(run.m_iStatus, 1);
  EXPECT_EQ(nlohmann::json::parse(run.m_out)["code"], 11);
  // check without a work is a usage error, status 2.
  EXPECT_EQ(ztRunTool({"check"}).m_iStatus, 2);
}

}  // namespace
