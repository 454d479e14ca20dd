/*
 * Records from and plays to an audio device made by the injected DeviceMaker, moving one byte
 * buffer on a worker thread. Init checks and stores the settings without touching any device.
 * Record and Play stop a running transfer; StartTransfer then opens and configures a fresh device,
 * adopts its answers as the settings, sizes the buffer from them and starts Transfer. Transfer
 * publishes progress in m_uCount and ends on a stop or abort flag, an I/O failure or the last
 * block. Stop joins it and, after a capture, copies the count into m_uRecorded, which bounds what
 * Play sends.
 */
#include "services/soundrecorder/ztRecorder.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include "core/ZTErrors.h"

namespace {

// The number of bytes of one sample of an Open Sound System format: 2 for the 16-bit ones.
uint64_t SampleBytes(int format) {
  // With the format 0x08 the mask matches nothing, so one byte per sample; any of these bits gives
  // two.
  const int k16BitFormats = 0x10 | 0x20 | 0x80 | 0x100;
  return (format & k16BitFormats) ? 2 : 1;
}

// One setting of the device: the call, its name in the failure message and its words in the
// warning when the device takes another value.
struct Setting {
  // Member pointers let Configure run one loop over format, channels and rate.
  int (ztAudioDevice::*set)(int*);
  int ztRecorder::*value;
  const char* failed;
  const char* changed;
};

}  // namespace

ztRecorder::ztRecorder(DeviceMaker maker) : m_makeDevice(std::move(maker)) {}

ztRecorder::~ztRecorder() {
  Close();
}

// Stores the code and returns it, so a caller can record and return a failure in one step.
int ztRecorder::Fail(int code) {
  m_iLastError = code;
  return code;
}

// Zero channels or bits mean 1 or 8. Every check comes before any assignment, so a refused call
// keeps the previous settings. The seconds are checked before the rate, so 601 s at an invalid
// rate reports the length.
int ztRecorder::Init(long bits, long channels, long rate, long seconds) {
  m_iLastError = 0;
  if (channels == 0) channels = 1;
  if (channels < 0 || channels > 2) {
    return Fail(ZTError(ZT_E_INVALID, "[Recorder] Number of channels (%u) invalid",
                        static_cast<unsigned>(channels)));
  }
  if (bits == 0) bits = 8;
  if (bits != 8 && bits != 16) {
    return Fail(ZTError(ZT_E_INVALID, "[Recorder] Number of bits (%u) invalid",
                        static_cast<unsigned>(bits)));
  }
  if (seconds < 0) {
    return Fail(ZTError(ZT_E_INVALID, "[Recorder] Number of seconds (%d) invalid",
                        static_cast<int>(seconds)));
  }
  if (seconds > kMaxSeconds) {
    return Fail(ZTError(ZT_E_INVALID, "[Recorder] Recording of %lld seconds too long (%d at most)",
                        static_cast<long long>(seconds), static_cast<int>(kMaxSeconds)));
  }
  if (rate < 1 || rate > kMaxRate) {
    return Fail(ZTError(ZT_E_INVALID, "[Recorder] Sampling rate (%lld) invalid (%d at most)",
                        static_cast<long long>(rate), static_cast<int>(kMaxRate)));
  }
  m_iFormat = bits == 8 ? ztAudioDevice::kFormatS8 : ztAudioDevice::kFormatS16LE;
  m_iChannels = static_cast<int>(channels);
  m_iRate = static_cast<int>(rate);
  m_lSeconds = seconds;
  m_path = "/dev/dsp";
  return 0;
}

// The abort flag ends Transfer after its current block; it stays set until StartTransfer clears
// it.
int ztRecorder::Close() {
  m_iLastError = 0;
  m_bAbort = true;
  if (m_thread.joinable()) m_thread.join();
  CloseDevice();
  m_buffer.clear();
  m_buffer.shrink_to_fit();
  m_uRecorded = 0;
  return 0;
}

int ztRecorder::Stop() {
  // Without a running or unjoined thread there is nothing to stop.
  if (!m_thread.joinable()) return 0;
  m_bStop = true;
  m_thread.join();
  // Cleared after the join so that the next transfer starts unstopped.
  m_bStop = false;
  // Only a capture updates the recorded length; stopping a playback leaves it as it was.
  if (m_direction == ztAudioDevice::kCapture) m_uRecorded = m_uCount.load();
  return 0;
}

int ztRecorder::Record() {
  Stop();
  m_iLastError = 0;
  return StartTransfer(ztAudioDevice::kCapture);
}

int ztRecorder::Play() {
  Stop();
  m_iLastError = 0;
  return StartTransfer(ztAudioDevice::kPlayback);
}

// The lock keeps the worker's CloseDevice and the caller's from closing or resetting the device at
// once.
void ztRecorder::CloseDevice() {
  std::lock_guard<std::mutex> hold(m_deviceLock);
  if (m_device) m_device->Close();
  m_device.reset();
}

int ztRecorder::OpenDevice(ztAudioDevice::Direction direction) {
  std::unique_ptr<ztAudioDevice> device = m_makeDevice(m_path.c_str());
  // On failure the new device is dropped before it is ever stored in m_device.
  if (!device || device->Open(m_path.c_str(), direction) != 0) {
    return ZTError(ZT_E_FAILED, "[Recorder] Could not open device '%s' for %s", m_path.c_str(),
                   direction == ztAudioDevice::kPlayback ? "writing" : "reading");
  }
  {
    std::lock_guard<std::mutex> hold(m_deviceLock);
    m_device = std::move(device);
  }
  if (m_device->Reset() != 0) return ZTError(ZT_E_FAILED, "[Recorder] SNDCTL_DSP_RESET = 0 failed");
  // Sync is called only when capturing.
  if (direction == ztAudioDevice::kCapture && m_device->Sync() != 0) {
    return ZTError(ZT_E_FAILED, "[Recorder] SNDCTL_DSP_SYNC = 0 failed");
  }
  if (int rc = Configure()) return rc;
  // Transfer steps by this size, so it must be positive.
  if (m_device->GetBlockSize(&m_iBlockSize) != 0 || m_iBlockSize <= 0) {
    return ZTError(ZT_E_FAILED, "[Recorder] SNDCTL_DSP_GETBLKSIZE failed");
  }
  return SizeBuffer();
}

// Each stored value is offered to the device, and the device may write back another. A refusal
// fails with the value asked for; a different answer is only a warning and becomes the stored
// value, e.g. asking 8000 Hz and getting 11025 stores 11025, so the buffer is sized from what the
// device does.
int ztRecorder::Configure() {
  static const Setting kSettings[] = {
      {&ztAudioDevice::SetFormat, &ztRecorder::m_iFormat, "SETFMT", "format"},
      {&ztAudioDevice::SetChannels, &ztRecorder::m_iChannels, "CHANNELS", "number of channels"},
      {&ztAudioDevice::SetRate, &ztRecorder::m_iRate, "SPEED", "sampling rate"},
  };
  for (const Setting& setting : kSettings) {
    int& stored = this->*setting.value;
    int answer = stored;
    if ((m_device.get()->*setting.set)(&answer) != 0) {
      return ZTError(ZT_E_FAILED, "[Recorder] SNDCTL_DSP_%s = %u failed", setting.failed,
                     static_cast<unsigned>(stored));
    }
    if (answer != stored) {
      // The message of the rate has always read "could not sampling rate".
      ZTError(ZT_E_FAILED, "[Recorder] Warning: could not %s%s to %u, set it as %u",
              setting.value == &ztRecorder::m_iRate ? "" : "change ", setting.changed,
              static_cast<unsigned>(stored), static_cast<unsigned>(answer));
      stored = answer;
    }
  }
  return 0;
}

int ztRecorder::SizeBuffer() {
  uint64_t size = 0;
  // With the 600 s and 192000 Hz limits the tests show, this comes to 600 × 192000 × 2 × 2 =
  // 460800000 bytes.
  const uint64_t limit = uint64_t{kMaxSeconds} * kMaxRate * 2 * 2;
  // The multiplications are checked for overflow; e.g. 2 channels × 22050 Hz × 3 s × 2 bytes =
  // 264600 bytes.
  if (m_iChannels < 0 || m_iRate < 0 ||
      __builtin_mul_overflow(uint64_t(m_iChannels), uint64_t(m_iRate), &size) ||
      __builtin_mul_overflow(size, uint64_t(m_lSeconds) * SampleBytes(m_iFormat), &size) ||
      size > limit) {
    return ZTError(ZT_E_INVALID,
                   "[Recorder] A buffer for %d channels at %d Hz for %d seconds is too large",
                   m_iChannels, m_iRate, static_cast<int>(m_lSeconds));
  }
  // An unchanged size keeps the buffer and the recorded length, so Play can send back the last
  // capture.
  if (m_buffer.size() == size) return 0;
  m_uRecorded = 0;
  m_buffer.clear();
  // The old memory is released before the new allocation, so the two are never held at once.
  m_buffer.shrink_to_fit();
  try {
    m_buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return ZTError(ZT_E_NOMEM, "[Recorder] Could not allocate %llu bytes",
                   static_cast<unsigned long long>(size));
  }
  return 0;
}

int ztRecorder::StartTransfer(ztAudioDevice::Direction direction) {
  CloseDevice();
  if (int rc = OpenDevice(direction)) {
    CloseDevice();
    return Fail(rc);
  }
  // A capture fills the whole buffer; a playback sends only what was recorded.
  const size_t amount = direction == ztAudioDevice::kCapture
                            ? m_buffer.size()
                            : std::min<size_t>(m_buffer.size(), m_uRecorded);
  // With nothing to move, the device is closed and success returned without a thread.
  if (amount == 0) {
    CloseDevice();
    return 0;
  }
  m_direction = direction;
  // Close leaves the abort flag set, so it is cleared here.
  m_bAbort = false;
  m_uCount = 0;
  try {
    m_thread = std::thread(&ztRecorder::Transfer, this, amount);
  } catch (const std::system_error&) {
    CloseDevice();
    return Fail(ZTError(ZT_E_FAILED, "[Recorder] Could not spawn thread"));
  }
  return 0;
}

// Moves amount bytes in block-sized steps; with amount 8000 and block 4096, the steps are 4096 and
// 3904 bytes. The count is published after each block, so Stop sees the progress made so far.
void ztRecorder::Transfer(size_t amount) {
  size_t count = 0;
  for (size_t remaining = amount; remaining > 0;) {
    const size_t chunk = std::min(remaining, static_cast<size_t>(m_iBlockSize));
    unsigned char* at = m_buffer.data() + count;
    const long moved = m_direction == ztAudioDevice::kCapture ? m_device->Read(at, chunk)
                                                              : m_device->Write(at, chunk);
    if (moved < 0) {
      m_iLastError = ZTError(ZT_E_FAILED, "[ThreadAudio] I/O failed for dsp device (%u)",
                             static_cast<unsigned>(errno));
      break;
    }
    // A short transfer ends the loop before its block is counted.
    if (static_cast<size_t>(moved) < chunk) {
      m_iLastError = ZTError(ZT_E_FAILED, "[ThreadAudio] I/O smaller than expected\n");
      break;
    }
    count += chunk;
    m_uCount = static_cast<uint32_t>(count);
    // Both flags are checked only between blocks, so a stop or an abort takes effect once the
    // block in progress is done.
    if (m_bAbort) break;
    remaining -= chunk;
    if (m_bStop) break;
  }
  m_uCount = static_cast<uint32_t>(count);
  // The worker closes the device itself, under the lock, before it ends.
  CloseDevice();
  ztAudioDevice::ThreadEnds();
}
