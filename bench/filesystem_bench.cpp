// Path resolution in a file system of 300,000 files in 3,110 directories, written by the
// file-system builder: ten directories at the root, ten in each, thirty in each of those and
// a hundred files in each of the 3,000 directories of the third level, so that a file's path
// has four components. The counter "median_us" is the median of the single resolutions.
// Opening is measured too, since the tables that resolution walks are read whole then.
//
// With a compiled work in ZT_BENCH_WORK (GCIDE, else those benchmarks are skipped): a file of
// the "/entries/" directory (about 126,000 files) found by its path, the one in the middle of
// the list and one that is not there (an entry's ".media" list, which most entries lack). The
// first look-up of each run is left out of "median_us"; "first_us" is the first of the process.
// The first look-up of a newly opened file system, which walks the whole list, is timed too.
//
// Figures (GCIDE, release build, 2 cores shared with other builds, 2026-12-13), medians: a file
// found 0.73 to 0.91 us, a missing one 0.50 to 0.64 us, the first look-up 17 to 29 ms; with every
// look-up walking the list, 11.7 ms and 25.9 ms (first look-up 19 to 28 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/ztRef.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTFileSystemBuilder.h"

namespace {

const PRUint32 kFanOut[] = {10, 10, 30};
const PRUint32 kFilesPerDirectory = 100;

struct Tree {
  ztTempDir m_dir;
  ZTFileSystemBuilder m_builder;
  std::vector<ZTBuilderDirectory> m_dirs;
  std::vector<ZTBuilderFile> m_files;
  std::vector<std::string> m_paths;  // a sample of the files' paths

  // Adds the children of directory parent (at depth level, with the path prefix).
  void Fill(PRUint32 parent, size_t level, const std::string& prefix) {
    if (level == sizeof(kFanOut) / sizeof(kFanOut[0])) return AddFiles(parent, prefix);
    for (PRUint32 i = 0; i < kFanOut[level]; ++i) {
      const PRUint32 child = static_cast<PRUint32>(m_dirs.size());
      const std::string name = "dir" + std::to_string(i);
      m_dirs.push_back({name, parent, {}, {}});
      m_dirs[parent].m_dirs.push_back(child);
      Fill(child, level + 1, prefix + name + "/");
    }
  }

  void AddFiles(PRUint32 parent, const std::string& prefix) {
    for (PRUint32 i = 0; i < kFilesPerDirectory; ++i) {
      const std::string name = "article" + std::to_string(i) + ".html";
      m_dirs[parent].m_files.push_back(static_cast<PRUint32>(m_files.size()));
      m_files.push_back({name, parent, "Article " + std::to_string(i), "<p></p>"});
      if (m_files.size() % 293 == 0) m_paths.push_back(prefix + name);
    }
  }

  // Writes the tree (once) and answers its configuration's path.
  const std::string& Write() {
    if (!m_config.empty()) return m_config;
    ztUseBuiltComponents();
    m_dirs.push_back({"", 0, {}, {}});
    Fill(0, 0, "");
    for (const ZTBuilderDirectory& d : m_dirs) m_builder.AddDirectory(d);
    for (const ZTBuilderFile& f : m_files) m_builder.AddFile(f);
    if (m_builder.Write(m_dir.path(), &m_config)) abort();
    return m_config;
  }

  ZTFileSystem* Open() {
    ZTFileSystem* fs = new ZTFileSystem();
    if (fs->SetFileName(Write().c_str(), nullptr)) abort();
    return fs;
  }

  std::string m_config;
};

Tree& GetTree() {
  static Tree* s_tree = new Tree();
  return *s_tree;
}

void BM_ResolveFourLevels(benchmark::State& state) {
  Tree& tree = GetTree();
  static ZTFileSystem* s_fs = tree.Open();
  std::vector<double> times;
  size_t next = 0;
  for (auto _ : state) {
    const char* path = tree.m_paths[next++ % tree.m_paths.size()].c_str();
    const auto start = std::chrono::steady_clock::now();
    ztRef<ZTFSFile> file;
    const int rc = s_fs->GetFile(path, file.Out());
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    if (rc) state.SkipWithError("path resolution failed");
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
}

// Opening the file system: its configuration, its four tables and whatever they read at once.
void BM_Open(benchmark::State& state) {
  Tree& tree = GetTree();
  tree.Write();
  for (auto _ : state) ztAdopt(tree.Open());
}

// The file system of the work in ZT_BENCH_WORK, opened once; null without one.
ZTFileSystem* WorkFileSystem() {
  static ZTFileSystem* s_fs = []() -> ZTFileSystem* {
    const char* dir = getenv("ZT_BENCH_WORK");
    if (!dir) return nullptr;
    ztUseBuiltComponents();
    ZTFileSystem* fs = new ZTFileSystem();
    if (fs->SetFileName((std::string(dir) + "/articles/fs.cfg").c_str(), nullptr) == 0) return fs;
    fs->Release();
    return nullptr;
  }();
  return s_fs;
}

// The path of the middle file of /entries/ (read by its position, not by its name).
std::string MiddleEntryPath(ZTFileSystem* fs) {
  ztRef<ZTFSDirectory> entries;
  ztRef<ZTFSFile> file;
  PRUint32 count = 0;
  if (fs->GetDir("/entries", entries.Out()) || entries->GetFileCount(&count) ||
      entries->GetFile(count / 2, file.Out())) {
    return std::string();
  }
  return "/entries/" + std::string(file->GetName());
}

// Times the look-ups of path; expected is the code each must answer, *pFirst keeps the time
// of the first look-up of the process (negative until then).
void LookUpEntry(benchmark::State& state, const std::string& path, int expected, double* pFirst) {
  ZTFileSystem* fs = WorkFileSystem();
  if (!fs || path.empty()) return state.SkipWithError("no work in ZT_BENCH_WORK");
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ztRef<ZTFSFile> file;
    const int rc = fs->GetFile(path.c_str(), file.Out());
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    if (rc != expected) state.SkipWithError("unexpected answer");
  }
  if (*pFirst < 0 && !times.empty()) *pFirst = times.front();
  if (times.size() > 1) times.erase(times.begin());
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["first_us"] = *pFirst;
}

void BM_WorkEntryPresent(benchmark::State& state) {
  static double s_first = -1;
  ZTFileSystem* fs = WorkFileSystem();
  LookUpEntry(state, fs ? MiddleEntryPath(fs) : std::string(), 0, &s_first);
}

void BM_WorkEntryMissing(benchmark::State& state) {
  static double s_first = -1;
  LookUpEntry(state, "/entries/no-such-entry.media", 3000, &s_first);
}

// The first look-up of a missing file in a newly opened file system: a walk of the whole list.
void BM_WorkFirstLookUp(benchmark::State& state) {
  const char* dir = getenv("ZT_BENCH_WORK");
  if (!WorkFileSystem()) return state.SkipWithError("no work in ZT_BENCH_WORK");
  const std::string config = std::string(dir) + "/articles/fs.cfg";
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    ztRef<ZTFileSystem> fs(new ZTFileSystem());
    if (fs->SetFileName(config.c_str(), nullptr)) return state.SkipWithError("cannot open");
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    ztRef<ZTFSFile> file;
    const int rc = fs->GetFile("/entries/no-such-entry.media", file.Out());
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    if (rc != 3000) state.SkipWithError("unexpected answer");
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
}

}  // namespace

BENCHMARK(BM_WorkFirstLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkEntryPresent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkEntryMissing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveFourLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
