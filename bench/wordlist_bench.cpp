// Word-list searches over 300,000 headwords with all five lookup tables, written by the word-list
// builder: exact, begins with (a prefix of about 50 words), ends with, simplified exact, a
// wildcard with a two-letter beginning and a regular expression that visits every headword.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "frontends/wordlist/ZTRegExpWordList.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "frontends/wordlist/tests/ztWordListTestTables.h"
#include "testing/ztBuiltComponents.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTWordListBuilder.h"

namespace {

// Number of headwords MakeWords produces and the builder writes.
const PRUint32 kWords = 300000;

// Pseudo-words of four to seven letters, some with an accent, in no particular order.
std::vector<std::string> MakeWords() {
  std::vector<std::string> words;
  // A fixed seed gives the same list on every run; the unsigned arithmetic wraps modulo 2^32, and
  // bits 16 and up pick each letter.
  PRUint32 seed = 12345;
  for (PRUint32 i = 0; i < kWords; ++i) {
    std::string word;
    // Length 4 + i % 4 cycles through 4, 5, 6 and 7 letters; every tenth word gets é (two UTF-8
    // bytes) and every word ends with the digit i % 7. E.g. word 1001: five letters, then "0".
    for (PRUint32 n = 4 + i % 4; n > 0; --n) {
      seed = seed * 1103515245u + 12345u;
      word += static_cast<char>('a' + (seed >> 16) % 26);
    }
    if (i % 10 == 0) word += "\xC3\xA9";  // é
    words.push_back(word + std::to_string(i % 7));
  }
  return words;
}

struct Lists {
  ztTempDir m_dir;
  ZTWildCardWordList* m_pWild = nullptr;
  ZTRegExpWordList* m_pRegExp = nullptr;
  ztIStringSimplifier* m_pSimplifier = nullptr;
  std::vector<std::string> m_words;

  Lists() {
    ztUseBuiltComponents();
    m_pSimplifier = ztCreateSimplifier(ZTWordList::kDefaultSimplifierURL);
    ZTWordListBuilder builder;
    m_words = MakeWords();
    for (const ZTBuilderWord& word : ztPlainWords(m_words)) builder.AddWord(word);
    builder.SetSimplifier(m_pSimplifier);
    builder.SetPageSize(256);
    builder.AddConfiguration("[WILDCARDS]\nSINGLEWILDCARD=0x3f\nMULTIPLEWILDCARD=0x2a\n");
    std::string config;
    m_pWild = new ZTWildCardWordList();
    m_pRegExp = new ZTRegExpWordList();
    // Write fills config, which both lists then take as their file name; any failure aborts, since
    // no benchmark can run without the lists.
    if (builder.Write(m_dir.path(), &config) || m_pWild->SetFileName(config.c_str(), nullptr) ||
        m_pRegExp->SetFileName(config.c_str(), nullptr)) {
      abort();
    }
  }
};

Lists& Get() {
  // Built on first use and never deleted, so m_dir is never destroyed during the run.
  static Lists* s_lists = new Lists();
  return *s_lists;
}

// A nonzero code marks the run as failed, yet the count is still recorded; the cursor is released
// on each iteration, so the counter shows the last search's count.
void Report(benchmark::State& state, int rc, ZTCursor* cursor) {
  if (rc) state.SkipWithError("search failed");
  state.counters["words"] = cursor ? cursor->GetCount() : 0;
  if (cursor) cursor->Release();
}

// A word of the list, its beginning or its end (of n bytes).
std::string Word(PRUint32 n, bool end = false) {
  // Word 1001 has no é (1001 % 10 is 1), so cutting by bytes keeps whole characters; Word(3, true)
  // gives its last two letters and the digit "0".
  const std::string& word = Get().m_words[1001];
  if (!n) return word;
  return end ? word.substr(word.size() - n) : word.substr(0, n);
}

void Words(benchmark::State& state, int mode, int exact, const std::string& text) {
  // The plain searches go through the wildcard list as a ZTWordList; the key is made once, outside
  // the timed loop.
  ZTWordList* list = Get().m_pWild;
  const char* key = text.c_str();
  for (auto _ : state) {
    ZTCursor* cursor = nullptr;
    const int rc = list->GetWords(mode, exact, nullptr, nullptr, key, &cursor);
    Report(state, rc, cursor);
  }
}

void BM_Exact(benchmark::State& state) {
  Words(state, 1, 1, Word(0));
}
// Three letters: about 20 words; two letters: about 450.
void BM_BeginsWith3(benchmark::State& state) {
  Words(state, 2, 1, Word(3));
}
void BM_BeginsWith2(benchmark::State& state) {
  Words(state, 2, 1, Word(2));
}
void BM_EndsWith(benchmark::State& state) {
  Words(state, 3, 1, Word(3, true));
}
void BM_SimplifiedExact(benchmark::State& state) {
  Words(state, 1, 0, Word(0));
}

void BM_WildCardTwoLetterBeginning(benchmark::State& state) {
  Lists& lists = Get();
  for (auto _ : state) {
    ZTCursor* cursor = nullptr;
    // The word's first two letters, then "*?", then its final digit "0"; the pattern is rebuilt
    // inside the timed loop.
    const std::string pattern = Word(2) + "*?" + Word(1, true);
    const int rc =
        lists.m_pWild->GetWildCardWords(nullptr, nullptr, pattern.c_str(), nullptr, &cursor);
    Report(state, rc, cursor);
  }
}

void BM_RegExpFullScan(benchmark::State& state) {
  Lists& lists = Get();
  for (auto _ : state) {
    ZTCursor* cursor = nullptr;
    // Matches letters a–m, then "z", then any letters, and a final digit 0–3.
    const int rc =
        lists.m_pRegExp->GetRegExpWords(nullptr, nullptr, "[a-m]+z[a-z]*[0-3]", nullptr, &cursor);
    Report(state, rc, cursor);
  }
}

}  // namespace

BENCHMARK(BM_Exact)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeginsWith3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeginsWith2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndsWith)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimplifiedExact)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WildCardTwoLetterBeginning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegExpFullScan)->Unit(benchmark::kMillisecond);
