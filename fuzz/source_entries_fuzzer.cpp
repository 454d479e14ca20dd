// Reads arbitrary bytes as a source's entry lines (then checks their cross-references) and as
// its manifest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/zt/source/ZTSourceReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ZTSourceStream stream;
  stream.OpenText(text, "entries.jsonl");
  while (stream.Next()) {
  }
  stream.Finish();
  ZTSourceReader reader;
  ZTSourceManifest manifest;
  reader.ParseManifest(text, "manifest.json", &manifest);
  return 0;
}
