// The recorder over a sound device of the test's own, which answers other settings or fails
// the call it is told to, and moves its blocks at once.
#include "services/soundrecorder/ztRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "testing/ztCapturedLog.h"

namespace {

// Each device call that can be told to fail; kShortMove instead makes reads and writes move half
// their bytes.
enum Call { kNone, kOpen, kReset, kSync, kFormat, kChannels, kRate, kBlockSize, kMove, kShortMove };

struct Behaviour {
  Call failing = kNone;
  int format = 0;  // the answers; 0: the value asked for
  int channels = 0;
  int rate = 0;
  int blockSize = 4096;
};

// A device with no hardware behind it: it answers settings from Behaviour and counts the bytes it
// moves into a counter the test shares.
class ScriptedDevice final : public ztAudioDevice {
 public:
  ScriptedDevice(const Behaviour& behaviour, std::atomic<long>* moved)
      : m_behaviour(behaviour), m_pMoved(moved) {}

  int Open(const char*, Direction) override { return Result(kOpen); }
  int Reset() override { return Result(kReset); }
  int Sync() override { return Result(kSync); }
  int SetFormat(int* format) override { return Answer(kFormat, m_behaviour.format, format); }
  int SetChannels(int* channels) override {
    return Answer(kChannels, m_behaviour.channels, channels);
  }
  int SetRate(int* rate) override { return Answer(kRate, m_behaviour.rate, rate); }
  int GetBlockSize(int* size) override { return Answer(kBlockSize, m_behaviour.blockSize, size); }
  // Reads fill the block with 0x5A, so a test can see that captured bytes reached the recorder's
  // buffer.
  long Read(void* buffer, size_t size) override {
    std::memset(buffer, 0x5A, size);
    return Move(size);
  }
  long Write(const void*, size_t size) override { return Move(size); }
  void Close() override {}

 private:
  // Only the one scripted call fails, with errno set to EIO, which the recorder logs as its number
  // 5.
  int Result(Call call) {
    if (m_behaviour.failing != call) return 0;
    errno = EIO;
    return -1;
  }
  // A nonzero answer is written back even when the call then fails.
  int Answer(Call call, int answer, int* value) {
    if (answer) *value = answer;
    return Result(call);
  }
  // A kMove failure hits reads and writes alike; the atomic counter lets the test watch the worker
  // thread's progress.
  long Move(size_t size) {
    if (Result(kMove) != 0) return -1;
    const long moved = m_behaviour.failing == kShortMove ? static_cast<long>(size / 2) : size;
    *m_pMoved += moved;
    return moved;
  }

  Behaviour m_behaviour;
  std::atomic<long>* m_pMoved;
};

class RecorderTest : public testing::Test {
 protected:
  ztRecorder::DeviceMaker Maker() {
    // Each device made copies m_behaviour as it stands at that moment, so changes made before
    // Record or Play take effect.
    return [this](const char*) { return std::make_unique<ScriptedDevice>(m_behaviour, &m_moved); };
  }
  // Taking the log here discards messages left over from earlier work.
  void SetUp() override { ztTakeLog(); }
  // Lets the transfer run to its end, then stops it.
  void Finish(ztRecorder* recorder, long bytes) {
    // Polls for at most about a second; Stop is called even if the bytes never arrive.
    for (int i = 0; i < 1000 && m_moved < bytes; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    recorder->Stop();
  }

  Behaviour m_behaviour;
  std::atomic<long> m_moved{0};
};

// Failures on the worker thread (kMove, kShortMove) are logged before Stop returns, because Stop
// joins the thread. The short-move message ends in two newlines because Transfer's format already
// ends in one.
TEST_F(RecorderTest, EachFailingCallOfTheDeviceIsLoggedAndKept) {
  const struct {
    Call call;
    const char* message;
  } cases[] = {
      {kOpen, "[Recorder] Could not open device '/dev/dsp' for reading\n"},
      {kReset, "[Recorder] SNDCTL_DSP_RESET = 0 failed\n"},
      {kSync, "[Recorder] SNDCTL_DSP_SYNC = 0 failed\n"},
      {kFormat, "[Recorder] SNDCTL_DSP_SETFMT = 16 failed\n"},
      {kChannels, "[Recorder] SNDCTL_DSP_CHANNELS = 2 failed\n"},
      {kRate, "[Recorder] SNDCTL_DSP_SPEED = 8000 failed\n"},
      {kBlockSize, "[Recorder] SNDCTL_DSP_GETBLKSIZE failed\n"},
      {kMove, "[ThreadAudio] I/O failed for dsp device (5)\n"},
      {kShortMove, "[ThreadAudio] I/O smaller than expected\n\n"},
  };
  for (const auto& c : cases) {
    m_behaviour.failing = c.call;
    ztRecorder recorder(Maker());
    ASSERT_EQ(recorder.Init(16, 2, 8000, 1), 0);
    recorder.Record();
    recorder.Stop();
    EXPECT_EQ(ztTakeLog(), c.message);
    // Every device failure is expected to leave the same code, 10, in LastError.
    EXPECT_EQ(recorder.LastError(), 10) << c.message;
  }
  // Play with nothing recorded still opens the device, so an open failure is logged as opening for
  // writing.
  m_behaviour.failing = kOpen;
  ztRecorder player(Maker());
  player.Play();
  EXPECT_EQ(ztTakeLog(), "[Recorder] Could not open device '/dev/dsp' for writing\n");
}

// The device answers 8 bits, one channel and 11025 Hz to a request for 16, 2 and 8000. Over two
// seconds, the buffer is 11025 × 1 × 1 byte × 2 = 22050 bytes.
TEST_F(RecorderTest, TheDevicesAnswersBecomeTheSettings) {
  m_behaviour.format = 0x08;  // unsigned 8 bits
  m_behaviour.channels = 1;
  m_behaviour.rate = 11025;
  ztRecorder recorder(Maker());
  ASSERT_EQ(recorder.Init(16, 2, 8000, 2), 0);
  ASSERT_EQ(recorder.Record(), 0);
  Finish(&recorder, 22050);
  EXPECT_EQ(ztTakeLog(),
            "[Recorder] Warning: could not change format to 16, set it as 8\n"
            "[Recorder] Warning: could not change number of channels to 2, set it as 1\n"
            "[Recorder] Warning: could not sampling rate to 8000, set it as 11025\n");
  // The buffer holds two seconds as the device records them: 8 bits, one channel, 11025 Hz.
  EXPECT_EQ(recorder.RecordedLength(), 22050u);
  EXPECT_EQ(recorder.LastError(), 0);
}

// Each refused Init returns 1 and leaves the accepted 8-bit, mono, 8000 Hz, 1 s setting, which
// gives 8000 bytes.
TEST_F(RecorderTest, RefusedSettingsKeepThePreviousOnes) {
  ztRecorder recorder(Maker());
  ASSERT_EQ(recorder.Init(8, 1, 8000, 1), 0);
  const struct {
    long bits, channels, rate, seconds;
    const char* message;
  } cases[] = {
      {8, 3, 8000, 1, "[Recorder] Number of channels (3) invalid\n"},
      {12, 1, 8000, 1, "[Recorder] Number of bits (12) invalid\n"},
      {8, 1, 8000, -1, "[Recorder] Number of seconds (-1) invalid\n"},
      {16, 2, 192000, 601, "[Recorder] Recording of 601 seconds too long (600 at most)\n"},
      {16, 2, 2147483647, 600, "[Recorder] Sampling rate (2147483647) invalid (192000 at most)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recorder.Init(c.bits, c.channels, c.rate, c.seconds), 1);
    EXPECT_EQ(ztTakeLog(), c.message);
    EXPECT_EQ(recorder.LastError(), 1);
  }
  recorder.Record();
  Finish(&recorder, 8000);
  EXPECT_EQ(recorder.RecordedLength(), 8000u);  // still 8 bits, one channel, 8000 Hz, 1 s
}

// 22050 Hz × 2 channels × 2 bytes × 3 s = 264600 bytes replaces the 8000-byte buffer; Play then
// sends back exactly the recorded bytes.
TEST_F(RecorderTest, ALargerRecordingGetsALargerBuffer) {
  ztRecorder recorder(Maker());
  ASSERT_EQ(recorder.Init(8, 1, 8000, 1), 0);
  recorder.Record();
  Finish(&recorder, 8000);
  ASSERT_EQ(recorder.RecordedLength(), 8000u);
  ASSERT_EQ(recorder.Init(16, 2, 22050, 3), 0);
  m_moved = 0;
  recorder.Record();
  Finish(&recorder, 264600);
  EXPECT_EQ(recorder.RecordedLength(), 264600u);
  EXPECT_EQ(recorder.Buffer().size(), 264600u);
  EXPECT_EQ(recorder.Buffer().back(), 0x5A);
  m_moved = 0;
  recorder.Play();
  Finish(&recorder, 264600);
  EXPECT_EQ(m_moved, 264600);
}

// With nothing recorded, Play opens and closes the device without starting a transfer or logging.
TEST_F(RecorderTest, PlayingBeforeAnyRecordingMovesNothing) {
  ztRecorder recorder(Maker());
  ASSERT_EQ(recorder.Init(16, 1, 8000, 1), 0);
  EXPECT_EQ(recorder.Play(), 0);
  recorder.Stop();
  EXPECT_EQ(m_moved, 0);
  EXPECT_EQ(ztTakeLog(), "");
}

}  // namespace
