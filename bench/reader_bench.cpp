// The reader window under a virtual X server, driven by real key events (xdotool) on the work
// named by ZT_BENCH_WORK (GCIDE), else the sample work. The window measures each key itself
// when its address asks for it (timing=1): from the key press to the frame that shows what it
// did. Figures, each the median and 95th percentile of its samples in milliseconds: a keystroke
// in the search field to the headword list and the suggestions updated; the last key of a
// two-word full-text query to its first 20 results; Enter on the best result to its article,
// hits highlighted; Enter on the article's first link to the next article; and start-up, from
// the process's start to the window's title naming the work (the work open, the field focused).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "launcher/tests/ztChildProcess.h"
#include "launcher/tests/ztXvfb.h"
#include "testing/ztTempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kLyn = ZT_BINARY_DIR "/launcher/lyn";
const std::string kSample = ZT_BINARY_DIR "/samples/cuisine";

// Typed letter by letter; queried as full text, each result and its first link opened.
const char* const kWords[] = {"dictionary", "lexicon", "reference", "thesaurus", "wonder",
                              "colour",     "centre",  "abbey",     "quartz",    "crème"};
const char* const kQueries[] = {"reference book", "white wine",   "sea water", "black cat",
                                "old english",    "cold weather", "red wine",  "small boat",
                                "good health",    "green tea"};

ztXvfb& Server() {
  static ztXvfb server(1024, 768);
  return server;
}

std::string Work() {
  const char* work = std::getenv("ZT_BENCH_WORK");
  return work && *work ? work : kSample;
}

std::vector<std::string> Env(const std::string& data) {
  return {"DISPLAY=" + Server().display(),
          "XDG_DATA_HOME=" + data,
          "ZT_COM_PATH=" ZT_BINARY_DIR "/ztcomponents",
          "ZT_XPCOM_COMPONENT_PATH=" ZT_BINARY_DIR "/components",
          "WEBKIT_DISABLE_COMPOSITING_MODE=1",
          "LC_ALL=C"};
}

std::string Escaped(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || std::string("/-_.~").find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

// lyn on the reader page of the work, measuring itself.
class Window {
 public:
  Window()
      : m_lyn(kLyn,
              {"-chrome",
               "chrome://lyn/content/reader/reader.html?work=" + Escaped(Work()) + "&timing=1"},
              Env(m_data.path()), m_logs.path()) {}

  bool Running() { return m_lyn.Running(); }

  // The window's XID once it is shown, "" after 20 s.
  const std::string& Id() {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (m_id.empty() && Clock::now() < end && m_lyn.Running()) {
      const std::string found =
          Run({"search", "--onlyvisible", "--pid", std::to_string(m_lyn.pid())});
      m_id = found.substr(0, found.find('\n'));
      if (m_id.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_id;
  }

  std::string Title() {
    std::string title = Run({"getwindowname", Id()});
    if (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
  }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"windowfocus", "--sync", Id()};
    args.insert(args.end(), keys.begin(), keys.end());
    Run(args);
  }

  // The window's measure of what keys did, in ms; -1 when it tells none within 5 s.
  double Measure(const std::vector<std::string>& keys) {
    const int before = Count(Title(), nullptr);
    Keys(keys);
    const auto end = Clock::now() + std::chrono::seconds(5);
    double ms = -1;
    while (Clock::now() < end && Count(Title(), &ms) <= before) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Count(Title(), nullptr) > before ? ms : -1;
  }

 private:
  std::string Run(const std::vector<std::string>& args) {
    std::vector<std::string> line = {"10", "xdotool"};
    line.insert(line.end(), args.begin(), args.end());
    ztChildProcess xdotool("/usr/bin/timeout", line, Env(m_data.path()), m_logs.path());
    xdotool.Wait();
    return xdotool.Output();
  }

  // The number of the window's last measure ("tN=MS" in its title), its value in *pMs.
  static int Count(const std::string& title, double* pMs) {
    static const std::regex measure("t([0-9]+)=([0-9.]+)");
    std::smatch match;
    if (!std::regex_search(title, match, measure)) return 0;
    if (pMs) *pMs = std::stod(match[2]);
    return std::stoi(match[1]);
  }

  ztTempDir m_data, m_logs;
  ztChildProcess m_lyn;
  std::string m_id;
};

Window& Shared() {
  static Window window;
  return window;
}

// Median and 95th percentile, as the figure's time and counters.
void Report(benchmark::State& state, std::vector<double> samples) {
  samples.erase(std::remove(samples.begin(), samples.end(), -1.0), samples.end());
  if (samples.empty()) {
    state.SkipWithError("the window measured nothing");
    return;
  }
  std::sort(samples.begin(), samples.end());
  const double median = samples[samples.size() / 2];
  const double p95 = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
  state.SetIterationTime(median / 1000);
  state.counters["median_ms"] = median;
  state.counters["p95_ms"] = p95;
  state.counters["samples"] = static_cast<double>(samples.size());
}

// A key press in the field: the list positioned and filled, the suggestions shown.
void BM_KeystrokeToListAndSuggestions(benchmark::State& state) {
  Window& window = Shared();
  std::vector<double> samples;
  for (auto _ : state) {
    for (const char* word : kWords) {
      window.Keys({"key", "ctrl+l"});
      // Letters as the user types them, a character of several bytes at once.
      const std::string text = word;
      for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        while (i + n < text.size() && (text[i + n] & 0xC0) == 0x80) ++n;
        samples.push_back(window.Measure({"type", text.substr(i, n)}));
        i += n;
      }
    }
  }
  Report(state, samples);
}

std::vector<double> g_results, g_links;

// The last key of a two-word query; then Enter on the best result and on its first link.
void BM_TwoWordQueryToResults(benchmark::State& state) {
  Window& window = Shared();
  std::vector<double> samples;
  for (auto _ : state) {
    for (const char* query : kQueries) {
      const std::string text = query;
      window.Keys(
          {"key", "ctrl+l", "alt+6", "type", "--delay", "0", text.substr(0, text.size() - 1)});
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      samples.push_back(window.Measure({"type", text.substr(text.size() - 1)}));
      g_results.push_back(window.Measure({"key", "Return"}));
      g_links.push_back(window.Measure({"key", "Tab", "Tab", "Return"}));
    }
  }
  Report(state, samples);
}

void BM_ResultToHighlightedArticle(benchmark::State& state) {
  for (auto _ : state) {
  }
  Report(state, g_results);
}

void BM_LinkToNextArticle(benchmark::State& state) {
  for (auto _ : state) {
  }
  Report(state, g_links);
}

// From the process's start to the title the page sets once the work is open (the field has the
// focus from the start): until then the window is named after the page, "lyn".
void BM_StartUpToSearchField(benchmark::State& state) {
  std::vector<double> samples;
  for (auto _ : state) {
    for (int start_up = 0; start_up < 7; ++start_up) {
      const auto start = Clock::now();
      Window window;
      for (std::string title = window.Title();
           window.Running() && (title.empty() || title == "lyn"); title = window.Title()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  Report(state, samples);
}

BENCHMARK(BM_KeystrokeToListAndSuggestions)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoWordQueryToResults)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultToHighlightedArticle)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkToNextArticle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToSearchField)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
