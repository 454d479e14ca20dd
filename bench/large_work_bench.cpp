// Works of any size: compiling the large sources that bench/large_source writes (GCIDE 1, 4 and
// 16 times over) with the zt tool, and the query classes of the peer benchmark on the works.
// Sources are looked for as src<N> in ZT_LARGE_DIR (skipped when missing); the works are written
// beside them as work<N> by BM_Compile, which the queries then open. bench/large-sources.md.
//
//   BM_Compile/<N>: seconds (wall), cpu_s (user and system), peak_MB (the child's VmHWM),
//                   work_MB, source_MB; ZT_LARGE_MEMORY is passed as --memory (1G unless set).
//   BM_Open/<N>:    opening the work (median_us).
//   BM_Query/<class>/<N>: median_us and results of an exact look-up (Abandon), a begins-with
//                   look-up of 50 (aba), a rare-word search (zymotic) and a common one (water),
//                   the best 20 with their snippets; the rare word again with the best 5, as
//                   many snippets on every work (it has 6 results on GCIDE).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "testing/ztBuiltComponents.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztDirectory.h"

namespace {

const int kFactors[] = {1, 4, 16};

std::string Dir() {
  const char* dir = std::getenv("ZT_LARGE_DIR");
  return dir ? dir : "/tmp/compile-bench";
}

std::string Source(int factor) {
  return Dir() + "/src" + std::to_string(factor);
}

std::string Work(int factor) {
  return Dir() + "/work" + std::to_string(factor);
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

// Runs zt build on the source; false when it fails. *pUsage gets the child's resources.
bool Build(int factor, rusage* pUsage) {
  const char* memory = std::getenv("ZT_LARGE_MEMORY");
  const std::string budget = memory ? memory : "1G";
  const std::string source = Source(factor), work = Work(factor);
  const pid_t child = fork();
  if (child == 0) {
    execl(ZT_TOOL, ZT_TOOL, "build", "--memory", budget.c_str(), source.c_str(), work.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return child > 0 && wait4(child, &status, 0, pUsage) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void BM_Compile(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  if (!ztExists(Source(factor) + "/entries.jsonl")) {
    state.SkipWithError("no source: bench/large_source writes it");
    return;
  }
  for (auto _ : state) {
    ztRemoveTree(Work(factor));
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    if (!Build(factor, &usage)) {
      state.SkipWithError("zt build failed");
      return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["cpu_s"] = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    state.counters["work_MB"] = ztTreeSize(Work(factor)) / 1e6;
    state.counters["source_MB"] = ztTreeSize(Source(factor)) / 1e6;
  }
}

// Times one call of run many times: the median in microseconds, and what the last one found.
template <typename Run>
void Median(benchmark::State& state, Run run) {
  std::vector<double> times;
  size_t results = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    results = run();
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["results"] = static_cast<double>(results);
}

ZTWork* Opened(int factor) {
  static ZTWork* s_works[17] = {};
  if (!s_works[factor] && ztExists(Work(factor) + "/work.ini")) {
    ztUseBuiltComponents();
    auto* work = new ZTWork();
    if (work->Open(Work(factor)) == 0) s_works[factor] = work;
  }
  return s_works[factor];
}

void BM_Open(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  if (!Opened(factor)) {
    state.SkipWithError("no work: BM_Compile writes it");
    return;
  }
  Median(state, [&] {
    ZTWork work;
    return work.Open(Work(factor)) == 0 ? size_t(1) : size_t(0);
  });
}

enum Query { kExact, kBegins, kRare, kCommon, kRareFive };

void BM_Query(benchmark::State& state) {
  const Query query = static_cast<Query>(state.range(0));
  ZTWork* work = Opened(static_cast<int>(state.range(1)));
  if (!work) {
    state.SkipWithError("no work: BM_Compile writes it");
    return;
  }
  Median(state, [&] {
    if (query == kExact || query == kBegins) {
      std::vector<ZTWorkHeadword> found;
      const bool exact = query == kExact;
      work->Lookup(exact ? "Abandon" : "aba", exact ? ZTWork::kExact : ZTWork::kBegins, exact,
                   exact ? 1000 : 50, &found);
      return found.size();
    }
    std::vector<ZTWorkHit> hits;
    PRUint32 total = 0;
    work->Search(query == kCommon ? "water" : "zymotic", query == kRareFive ? 5 : 20, &total,
                 &hits);
    return static_cast<size_t>(total);
  });
}

void Factors(benchmark::internal::Benchmark* bench) {
  for (int factor : kFactors) bench->Arg(factor);
}

void QueriesByFactor(benchmark::internal::Benchmark* bench) {
  for (int query : {kExact, kBegins, kRare, kCommon, kRareFive}) {
    for (int factor : kFactors) bench->Args({query, factor});
  }
}

}  // namespace

BENCHMARK(BM_Compile)->Apply(Factors)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Open)->Apply(Factors)->Iterations(200);
BENCHMARK(BM_Query)->Apply(QueriesByFactor)->Iterations(300);
