// ztSdlAudioDevice, the system's audio through SDL: the default capture or playback device,
// opened with the format, channels and rate set before the first block moves. Playback
// queues the written blocks (a write waits while more than two blocks wait to be played);
// capture reads what the device queued.
#ifndef PLATFORM_AUDIO_ZTSDLAUDIODEVICE_H_
#define PLATFORM_AUDIO_ZTSDLAUDIODEVICE_H_

#include <SDL.h>

#include "platform/audio/ztAudioDevice.h"

class ztSdlAudioDevice final : public ztAudioDevice {
 public:
  ~ztSdlAudioDevice() override;

  // The path is not used: SDL chooses the device.
  int Open(const char* path, Direction direction) override;
  int Reset() override;
  int Sync() override;
  // S8 and S16LE are taken, any other format is answered with S16LE; channels 1 or 2; rates
  // from 4000 to 192000. Once blocks have moved, the settings stay.
  int SetFormat(int* format) override;
  int SetChannels(int* channels) override;
  int SetRate(int* rate) override;
  int GetBlockSize(int* size) override;
  long Read(void* buffer, size_t size) override;
  long Write(const void* buffer, size_t size) override;
  void Close() override;

 private:
  // Opens SDL's device with the settings when it is not open yet (playback paused until the
  // first block is queued).
  int OpenStream();
  // Waits until the queued blocks have been played.
  void Drain();
  // -1 with errno set to EIO when the device stopped.
  int CheckRunning() const;

  bool m_bInitialised = false;
  Direction m_direction = kPlayback;
  SDL_AudioDeviceID m_device = 0;
  SDL_AudioSpec m_obtained{};
  bool m_bDiscarded = false;
  int m_format = kFormatS16LE;
  int m_channels = 1;
  int m_rate = 8000;
};

#endif  // PLATFORM_AUDIO_ZTSDLAUDIODEVICE_H_
