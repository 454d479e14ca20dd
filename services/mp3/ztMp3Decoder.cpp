/*
 * Decodes a whole MP3 buffer in one pass. It uses a fresh libmpg123 handle in feed mode, feeds all
 * the data at once, then reads 16 KiB chunks until mpg123 needs more input or is done. The first
 * format reported fixes the rate and channels. A later, different format, an mpg123 error, passing
 * kMaxBytes or decoding no audio ends the call with a status and a message.
 */
#include "services/mp3/ztMp3Decoder.h"

#include <mpg123.h>

#include <memory>

namespace {

// The handle is freed by mpg123_delete whenever the Handle goes out of scope, including on every
// early return.
struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
typedef std::unique_ptr<mpg123_handle, HandleDeleter> Handle;

// A quiet decoder giving signed 16-bit samples at any rate, fed from memory.
Handle NewDecoder() {
  int error = MPG123_OK;
  Handle decoder(mpg123_new(nullptr, &error));
  if (!decoder) return decoder;
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // All output formats are cleared first; then every rate mpg123 supports is allowed, for mono or
  // stereo, in signed 16 bits only.
  mpg123_format_none(decoder.get());
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) {
    mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  if (mpg123_open_feed(decoder.get()) != MPG123_OK) decoder.reset();
  return decoder;
}

}  // namespace

ztMp3Decoder::Status ztMp3Decoder::Decode(const unsigned char* data, size_t size) {
  m_samples.clear();
  m_lRate = 0;
  m_iChannels = 0;
  Handle decoder = NewDecoder();
  if (!decoder) {
    m_message = "mpg123 cannot start";
    return kNoDecoder;
  }
  int rc = mpg123_feed(decoder.get(), data, size);
  unsigned char chunk[16384];
  // NEW_FORMAT also keeps the loop going, since the read that reports it may still have returned
  // bytes.
  while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT) {
    size_t done = 0;
    rc = mpg123_read(decoder.get(), chunk, sizeof chunk, &done);
    if (rc == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
      if (m_lRate && (rate != m_lRate || channels != m_iChannels)) {
        m_message = "the format changes within the data";
        return kDamaged;
      }
      m_lRate = rate;
      m_iChannels = channels;
    }
    m_samples.insert(m_samples.end(), chunk, chunk + done);
    // The check runs after appending, so a kTooLong result can leave up to one chunk beyond
    // kMaxBytes in the samples.
    if (m_samples.size() > kMaxBytes) {
      m_message = "more than ten minutes of audio";
      return kTooLong;
    }
  }
  // NEED_MORE means all the fed data was consumed, which is the normal end for data that was fed
  // whole.
  if (rc != MPG123_NEED_MORE && rc != MPG123_DONE) {
    m_message = mpg123_strerror(decoder.get());
    return kDamaged;
  }
  if (m_samples.empty() || !m_lRate) {
    m_message = "no MP3 audio in the data";
    return kNoAudio;
  }
  return kDecoded;
}
