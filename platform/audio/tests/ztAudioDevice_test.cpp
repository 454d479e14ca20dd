// The device chosen for a path: the Open Sound System's for a character device, else SDL's.
#include "platform/audio/ztAudioDevice.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/audio/ztOssAudioDevice.h"
#include "platform/audio/ztSdlAudioDevice.h"

namespace {

// /dev/null is a character device, so the OSS device is chosen. It accepts writes but refuses the
// sound ioctls with ENOTTY. After Close, m_fd is -1 and Control answers EBADF.
TEST(AudioDeviceTest, ACharacterDeviceIsDrivenByItsIoctls) {
  std::unique_ptr<ztAudioDevice> device = ztAudioDevice::ForPath("/dev/null");
  ASSERT_NE(dynamic_cast<ztOssAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(device->Open("/dev/null", ztAudioDevice::kPlayback), 0);
  // /dev/null takes writes but no sound settings.
  int rate = 22050;
  EXPECT_EQ(device->SetRate(&rate), -1);
  EXPECT_EQ(errno, ENOTTY);
  EXPECT_EQ(device->Write("abcd", 4), 4);
  device->Close();
  EXPECT_EQ(device->Reset(), -1);
  EXPECT_EQ(errno, EBADF);
}

TEST(AudioDeviceTest, WithoutTheDeviceFileSdlPlays) {
  // A missing file, a directory (stat succeeds, but it is not a character device) and a null path
  // all fall back to SDL.
  for (const char* path : {"/nonexistent/dsp", "/tmp", static_cast<const char*>(nullptr)}) {
    std::unique_ptr<ztAudioDevice> device = ztAudioDevice::ForPath(path);
    EXPECT_NE(dynamic_cast<ztSdlAudioDevice*>(device.get()), nullptr) << (path ? path : "null");
  }
}

TEST(AudioDeviceTest, SdlAnswersTheSettingsItTakes) {
  // SDL's dummy driver opens a device without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ztSdlAudioDevice device;
  int format = 0x08;                         // unsigned 8 bits: not taken
  // Before Open the subsystem is not started, so each setter fails.
  EXPECT_EQ(device.SetFormat(&format), -1);  // not open yet
  ASSERT_EQ(device.Open(nullptr, ztAudioDevice::kPlayback), 0);
  int channels = 6;
  int rate = 1000;
  // 0x08 is not S8, so S16LE is answered; channels 6 clamp to 2; rate 1000 clamps to 4000.
  ASSERT_EQ(device.SetFormat(&format), 0);
  ASSERT_EQ(device.SetChannels(&channels), 0);
  ASSERT_EQ(device.SetRate(&rate), 0);
  EXPECT_EQ(format, ztAudioDevice::kFormatS16LE);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 4000);
  int block = 0;
  ASSERT_EQ(device.GetBlockSize(&block), 0);
  // 1024 frames times 2 channels times 2 bytes per S16LE sample gives 4096 bytes.
  EXPECT_EQ(block, 1024 * 2 * 2);
  device.Close();
}

}  // namespace
