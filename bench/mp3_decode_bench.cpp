// The MP3 player's decoding of the sample work's pronunciations (synthesised by the build).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "services/mp3/ztMp3Decoder.h"

namespace {

// Reads the whole file into a string through the stream buffer; a file that cannot be opened
// yields an empty string, which the benchmark takes to mean the sample work is not built.
std::string ReadMedia(const char* name) {
  std::ifstream in(std::string(ZT_BINARY_DIR "/samples/cuisine-source/media/") + name,
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void BM_DecodePronunciation(benchmark::State& state) {
  const std::string mp3 = ReadMedia("creme-brulee.mp3");
  if (mp3.empty()) {
    state.SkipWithError("the sample work is not built");
    return;
  }
  size_t samples = 0;
  for (auto _ : state) {
    // A fresh decoder each pass, so every pass decodes the whole file; the last pass's sample
    // count becomes the pcm_bytes counter.
    ztMp3Decoder decoder;
    decoder.Decode(reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size());
    samples = decoder.Samples().size();
    benchmark::DoNotOptimize(samples);
  }
  // Throughput counts the compressed input, the iteration count times the file size.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mp3.size()));
  state.counters["pcm_bytes"] = static_cast<double>(samples);
}
BENCHMARK(BM_DecodePronunciation);

}  // namespace
