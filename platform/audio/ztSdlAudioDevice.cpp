/*
 * Implements the SDL device in two stages. Open only starts SDL's audio subsystem. The stream
 * itself is opened by OpenStream on the first GetBlockSize, Read or Write, using the format,
 * channels and rate the setters stored until then; after that the setters only report the stored
 * values. s_sdlLock serialises starting and stopping the subsystem and opening and closing devices
 * across threads. m_bDiscarded tells Close whether playback still has queued sound to drain.
 */
#include "platform/audio/ztSdlAudioDevice.h"

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace {

// SDL's audio subsystem is started and stopped by several threads.
std::mutex s_sdlLock;

// Frames in one block of the device.
const Uint16 kBlockFrames = 1024;
// The pause between two looks at the device's queue, in milliseconds.
const Uint32 kPollInterval = 5;

// Sets errno and returns -1, so each failure path is one return statement.
int Failed(int error) {
  errno = error;
  return -1;
}

}  // namespace

ztSdlAudioDevice::~ztSdlAudioDevice() {
  Close();
}

int ztSdlAudioDevice::Open(const char* /*path*/, Direction direction) {
  // Closing first means a second Open releases the earlier stream and subsystem before starting
  // again.
  Close();
  std::lock_guard<std::mutex> hold(s_sdlLock);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failed(ENODEV);
  m_bInitialised = true;
  m_direction = direction;
  m_bDiscarded = false;
  return 0;
}

int ztSdlAudioDevice::OpenStream() {
  if (!m_bInitialised) return Failed(EBADF);
  // An open stream is reused, so settings changed after this point are not applied.
  if (m_device) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = m_rate;
  wanted.format = m_format == kFormatS8 ? AUDIO_S8 : AUDIO_S16LSB;
  wanted.channels = static_cast<Uint8>(m_channels);
  wanted.samples = kBlockFrames;
  std::lock_guard<std::mutex> hold(s_sdlLock);
  // m_obtained keeps the spec SDL reports. Its samples, freq and size drive Drain's final wait,
  // Write's back-pressure and GetBlockSize.
  m_device = SDL_OpenAudioDevice(nullptr, m_direction == kCapture, &wanted, &m_obtained, 0);
  if (!m_device) return Failed(ENODEV);
  // Capture is unpaused at once so input queues up for Read; playback stays paused until Write
  // queues its first block.
  if (m_direction == kCapture) SDL_PauseAudioDevice(m_device, 0);
  return 0;
}

// Only a stopped device counts as failed; a paused one does not.
int ztSdlAudioDevice::CheckRunning() const {
  return SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED ? Failed(EIO) : 0;
}

// Works before the stream opens, and then has nothing to clear. The flag stops Close from draining
// what was dropped.
int ztSdlAudioDevice::Reset() {
  if (!m_bInitialised) return Failed(EBADF);
  if (m_device) SDL_ClearQueuedAudio(m_device);
  m_bDiscarded = true;
  return 0;
}

int ztSdlAudioDevice::Sync() {
  if (!m_bInitialised) return Failed(EBADF);
  if (m_device && m_direction == kPlayback) Drain();
  return 0;
}

// Polls every 5 ms until the queue is empty or the device stops, then waits two blocks more. For
// example, 1024 samples at 4000 Hz give 2*1000*1024/4000 = 512, plus 1, so 513 ms.
void ztSdlAudioDevice::Drain() {
  while (SDL_GetQueuedAudioSize(m_device) > 0 && CheckRunning() == 0) SDL_Delay(kPollInterval);
  // The last block taken from the queue is still being played.
  SDL_Delay(2 * 1000u * m_obtained.samples / static_cast<Uint32>(m_obtained.freq) + 1);
}

// Only S8 is kept; any other value becomes S16LE. Once the stream is open the stored format is
// only reported back.
int ztSdlAudioDevice::SetFormat(int* format) {
  if (!m_bInitialised) return Failed(EBADF);
  if (!m_device) m_format = *format == kFormatS8 ? kFormatS8 : kFormatS16LE;
  *format = m_format;
  return 0;
}

int ztSdlAudioDevice::SetChannels(int* channels) {
  if (!m_bInitialised) return Failed(EBADF);
  // clamp limits the request to 1..2. The same rule as the format applies once the stream is open.
  if (!m_device) m_channels = std::clamp(*channels, 1, 2);
  *channels = m_channels;
  return 0;
}

int ztSdlAudioDevice::SetRate(int* rate) {
  if (!m_bInitialised) return Failed(EBADF);
  // For example, 1000 becomes 4000 and 500000 becomes 192000.
  if (!m_device) m_rate = std::clamp(*rate, 4000, 192000);
  *rate = m_rate;
  return 0;
}

int ztSdlAudioDevice::GetBlockSize(int* size) {
  // Opens the stream if needed, so asking for the block size fixes the settings.
  if (OpenStream() != 0) return -1;
  *size = static_cast<int>(m_obtained.size);
  return 0;
}

long ztSdlAudioDevice::Read(void* buffer, size_t size) {
  if (OpenStream() != 0) return -1;
  Uint8* into = static_cast<Uint8*>(buffer);
  size_t got = 0;
  while (got < size) {
    // SDL_DequeueAudio may return fewer bytes than asked. The loop polls until size bytes have
    // arrived, and answers -1 if the device stops first.
    got += SDL_DequeueAudio(m_device, into + got, static_cast<Uint32>(size - got));
    if (got < size) {
      if (CheckRunning() != 0) return -1;
      SDL_Delay(kPollInterval);
    }
  }
  return static_cast<long>(got);
}

long ztSdlAudioDevice::Write(const void* buffer, size_t size) {
  if (OpenStream() != 0) return -1;
  // Write queues all bytes, then unpauses, then waits while more than two blocks remain. With
  // 4096-byte blocks it returns once at most 8192 bytes are queued.
  if (SDL_QueueAudio(m_device, buffer, static_cast<Uint32>(size)) != 0) return Failed(EIO);
  m_bDiscarded = false;
  SDL_PauseAudioDevice(m_device, 0);
  while (SDL_GetQueuedAudioSize(m_device) > 2 * m_obtained.size) {
    if (CheckRunning() != 0) return -1;
    SDL_Delay(kPollInterval);
  }
  return static_cast<long>(size);
}

void ztSdlAudioDevice::Close() {
  if (m_device) {
    // Playback drains unless Reset dropped the queue after the last write, so closing after Reset
    // returns at once.
    if (m_direction == kPlayback && !m_bDiscarded) Drain();
    std::lock_guard<std::mutex> hold(s_sdlLock);
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
  }
  // Pairs with the SDL_InitSubSystem done in Open.
  if (m_bInitialised) {
    std::lock_guard<std::mutex> hold(s_sdlLock);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_bInitialised = false;
  }
}
