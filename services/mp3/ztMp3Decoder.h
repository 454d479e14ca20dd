// ztMp3Decoder, MP3 data held in memory decoded by libmpg123 into signed 16-bit samples of the
// machine's byte order. Damaged frames are skipped as mpg123 resynchronises; a truncated last
// frame is left out.
#ifndef SERVICES_MP3_ZTMP3DECODER_H_
#define SERVICES_MP3_ZTMP3DECODER_H_

#include <cstddef>
#include <string>
#include <vector>

class ztMp3Decoder {
 public:
  enum Status { kDecoded, kNoAudio, kDamaged, kTooLong, kNoDecoder };
  // The most audio decoded: ten minutes at 48 kHz in stereo.
  static constexpr size_t kMaxBytes = size_t{10} * 60 * 48000 * 2 * 2;

  // Decodes all of data. Whatever the status, Samples() holds what was decoded before it.
  Status Decode(const unsigned char* data, size_t size);

  const std::vector<unsigned char>& Samples() const { return m_samples; }
  long Rate() const { return m_lRate; }
  int Channels() const { return m_iChannels; }
  // Why decoding failed, for the log.
  const std::string& Message() const { return m_message; }

 private:
  std::vector<unsigned char> m_samples;
  long m_lRate = 0;
  int m_iChannels = 0;
  std::string m_message;
};

#endif  // SERVICES_MP3_ZTMP3DECODER_H_
