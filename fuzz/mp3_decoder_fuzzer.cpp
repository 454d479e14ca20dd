// The MP3 player's decoding of a work's data: any bytes decode to whole frames or a failure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "services/mp3/ztMp3Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ztMp3Decoder decoder;
  const ztMp3Decoder::Status status = decoder.Decode(data, size);
  if (status == ztMp3Decoder::kDecoded &&
      (decoder.Rate() <= 0 || decoder.Channels() < 1 || decoder.Channels() > 2 ||
       decoder.Samples().size() % (2 * decoder.Channels()) != 0)) {
    std::abort();
  }
  return 0;
}
