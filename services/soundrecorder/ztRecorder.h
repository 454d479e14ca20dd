// ztRecorder, a few seconds of sound recorded from the sound device into memory and played
// back, each on a thread of its own. Every operation answers an engine code (0 for success)
// and logs its failures; the code of the last operation, or of the transfer it started, is
// kept for callers that must tell the user ("no microphone").
#ifndef SERVICES_SOUNDRECORDER_ZTRECORDER_H_
#define SERVICES_SOUNDRECORDER_ZTRECORDER_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/ztAudioDevice.h"

class ztRecorder {
 public:
  // Makes the (closed) device for a path.
  typedef std::function<std::unique_ptr<ztAudioDevice>(const char* path)> DeviceMaker;
  // The longest recording.
  static constexpr long kMaxSeconds = 600;
  static constexpr long kMaxRate = 192000;

  explicit ztRecorder(DeviceMaker maker = &ztAudioDevice::ForPath);
  ~ztRecorder();
  ztRecorder(const ztRecorder&) = delete;
  ztRecorder& operator=(const ztRecorder&) = delete;

  // Takes 8 or 16 bits (0: 8), 1 or 2 channels (0: 1), a rate and a number of seconds; a
  // value refused (code 1) leaves every setting as it was.
  int Init(long bits, long channels, long rate, long seconds);
  // Aborts the transfer, closes the device and frees the buffer.
  int Close();
  int Record();
  int Play();
  // Ends the running transfer and waits for it; a recording keeps what it captured.
  int Stop();

  int LastError() const { return m_iLastError; }
  uint32_t RecordedLength() const { return m_uRecorded; }
  const std::vector<unsigned char>& Buffer() const { return m_buffer; }

 private:
  // Opens the device for the direction with the settings (taking the device's answers) and
  // sizes the buffer for them.
  int OpenDevice(ztAudioDevice::Direction direction);
  int Configure();
  int SizeBuffer();
  int StartTransfer(ztAudioDevice::Direction direction);
  void Transfer(size_t amount);
  void CloseDevice();
  int Fail(int code);

  DeviceMaker m_makeDevice;
  std::string m_path = "/dev/dsp";
  std::unique_ptr<ztAudioDevice> m_device;
  int m_iFormat = ztAudioDevice::kFormatS8;
  int m_iChannels = 1;
  int m_iRate = 8000;
  long m_lSeconds = 0;
  int m_iBlockSize = 16384;
  std::vector<unsigned char> m_buffer;
  std::atomic<uint32_t> m_uRecorded{0};
  std::mutex m_deviceLock;
  std::thread m_thread;
  ztAudioDevice::Direction m_direction = ztAudioDevice::kPlayback;
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bAbort{false};
  std::atomic<uint32_t> m_uCount{0};
  std::atomic<int> m_iLastError{0};
};

#endif  // SERVICES_SOUNDRECORDER_ZTRECORDER_H_
