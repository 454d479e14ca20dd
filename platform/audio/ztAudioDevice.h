// ztAudioDevice, the sound device as the recorder and the player use it: opened for reading
// (capture) or writing (playback), set to a sample format, a channel count and a rate (each
// call answers the value the device took), then read or written in blocks. Formats are
// numbered as the Open Sound System numbers them.
//
// Two devices implement it: the Open Sound System's device file when the path names a
// character device, otherwise the system's audio through SDL.
#ifndef PLATFORM_AUDIO_ZTAUDIODEVICE_H_
#define PLATFORM_AUDIO_ZTAUDIODEVICE_H_

#include <cstddef>
#include <memory>

class ztAudioDevice {
 public:
  enum Direction { kCapture, kPlayback };
  // Sample formats.
  enum : int { kFormatS16LE = 0x10, kFormatS8 = 0x40 };

  virtual ~ztAudioDevice() = default;

  // Every call but Read and Write answers 0, or -1 with errno set.
  virtual int Open(const char* path, Direction direction) = 0;
  // Drops what is buffered.
  virtual int Reset() = 0;
  // Waits until what was written has been played.
  virtual int Sync() = 0;
  // Each takes the wanted value and leaves the value the device took in it.
  virtual int SetFormat(int* format) = 0;
  virtual int SetChannels(int* channels) = 0;
  virtual int SetRate(int* rate) = 0;
  // The size in bytes of the device's blocks.
  virtual int GetBlockSize(int* size) = 0;
  // The bytes moved (blocking until all are), or -1 with errno set.
  virtual long Read(void* buffer, size_t size) = 0;
  virtual long Write(const void* buffer, size_t size) = 0;
  // Closes the device; written bytes not dropped by Reset are played first.
  virtual void Close() = 0;

  // A new closed device for path: the Open Sound System's when path is a character device,
  // else SDL's.
  static std::unique_ptr<ztAudioDevice> ForPath(const char* path);
  // Frees what the devices keep for the calling thread; a thread that moved sound calls it
  // before it ends.
  static void ThreadEnds();
};

#endif  // PLATFORM_AUDIO_ZTAUDIODEVICE_H_
