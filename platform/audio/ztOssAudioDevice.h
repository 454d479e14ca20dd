// ztOssAudioDevice, the Open Sound System's device file ("/dev/dsp") driven by its ioctls.
#ifndef PLATFORM_AUDIO_ZTOSSAUDIODEVICE_H_
#define PLATFORM_AUDIO_ZTOSSAUDIODEVICE_H_

#include "platform/audio/ztAudioDevice.h"

// Each override is one ioctl or system call on m_fd. Nothing is cached, so every answered value
// comes straight from the driver.
class ztOssAudioDevice final : public ztAudioDevice {
 public:
  ~ztOssAudioDevice() override;

  int Open(const char* path, Direction direction) override;
  int Reset() override;
  int Sync() override;
  int SetFormat(int* format) override;
  int SetChannels(int* channels) override;
  int SetRate(int* rate) override;
  int GetBlockSize(int* size) override;
  long Read(void* buffer, size_t size) override;
  long Write(const void* buffer, size_t size) override;
  void Close() override;

 private:
  // Shared path of the setters, Reset, Sync and GetBlockSize; it refuses with EBADF while m_fd is
  // -1.
  int Control(unsigned long request, int* value);

  // -1 means closed; Close restores it after closing.
  int m_fd = -1;
};

#endif  // PLATFORM_AUDIO_ZTOSSAUDIODEVICE_H_
