// The sound recorder loaded from the components directory records known speech through SDL's
// disk driver (which captures from one raw file and plays into another) and plays it back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/common/ztServiceContracts.h"
#include "services/soundrecorder/ztISoundRecorder.h"
#include "testing/ztPlayedSound.h"

namespace {

// The SDL variables are set before the component is created, so its audio goes through the disk
// driver and the files of this test.
class SoundRecorderTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_played = m_out.File("played.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", ZT_RECORDER_SPEECH, 1);
    setenv("SDL_DISKAUDIOFILE", m_played.c_str(), 1);
    m_recorder = Create<ztISoundRecorder>(ZT_SOUND_RECORDER_CONTRACTID);
  }
  void TearDown() override {
    // The component is released before the base fixture tears down the bridge it came from.
    m_recorder = nullptr;
    ztBridgeTest::TearDown();
  }

  PRUint32 Recorded() {
    PRUint32 length = 0;
    EXPECT_EQ(m_recorder->GetRecordedLength(&length), NS_OK);
    return length;
  }
  PRInt32 LastError() {
    PRInt32 code = -1;
    EXPECT_EQ(m_recorder->GetLastError(&code), NS_OK);
    return code;
  }

  ztTempDir m_out;
  std::string m_played;
  nsCOMPtr<ztISoundRecorder> m_recorder;
};

TEST_F(SoundRecorderTest, ARecordingStoppedEarlyPlaysBackWhatWasCaptured) {
  const std::string speech = ztReadFile(ZT_RECORDER_SPEECH);
  // 88200 bytes is two seconds of 16-bit mono audio at 22050 Hz (22050 × 2 × 2).
  ASSERT_GT(speech.size(), 88200u) << "the test speech is shorter than two seconds";
  ASSERT_EQ(m_recorder->Init(16, 1, 22050, 2), NS_OK);
  ASSERT_EQ(m_recorder->Record(), NS_OK);
  // Stopping after 900 ms, well short of two seconds, leaves a recorded length between zero and
  // the full buffer.
  std::this_thread::sleep_for(std::chrono::milliseconds(900));
  ASSERT_EQ(m_recorder->Stop(), NS_OK);
  EXPECT_EQ(LastError(), 0);
  const PRUint32 recorded = Recorded();
  EXPECT_GT(recorded, 0u);
  EXPECT_LT(recorded, 88200u);

  // Stop would end the playback at its next block: let it play everything first (after at
  // most one silent block).
  ASSERT_EQ(m_recorder->Play(), NS_OK);
  // Waits at most about five seconds for the played file to reach the recorded length plus 2048
  // bytes.
  for (int i = 0; i < 500 && ztReadFile(m_played).size() < recorded + 2048; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(m_recorder->Stop(), NS_OK);
  // The played file is compared with the first recorded bytes of the speech that was captured.
  EXPECT_TRUE(ztHoldsSound(ztReadFile(m_played), speech.substr(0, recorded)));
  EXPECT_EQ(LastError(), 0);
}

TEST_F(SoundRecorderTest, ScriptsRecordThroughTheGatewayAndReadFailures) {
  using nlohmann::json;
  // No capture file: SDL's disk driver cannot open the device.
  setenv("SDL_DISKAUDIOFILEIN", m_out.File("missing.raw").c_str(), 1);
  ztScriptGateway gateway;
  // Each gateway call takes a JSON request as text and answers as text, parsed back here.
  auto play = [&](const json& call) { return json::parse(gateway.Call(call.dump())); };
  json recorder =
      play({{"contract", ZT_SOUND_RECORDER_CONTRACTID}, {"interface", "ztISoundRecorder"}});
  // The handle names the created recorder in every later call.
  const json handle = recorder["handle"];
  json init = play({{"handle", handle},
                    {"interface", "ztISoundRecorder"},
                    {"method", "Init"},
                    {"args", {16, 3, 22050, 1}}});
  // Three channels are refused, yet the call reports status 0; the refusal shows only as LastError
  // 1.
  EXPECT_EQ(init["status"], 0);
  json code = play({{"handle", handle}, {"interface", "ztISoundRecorder"}, {"get", "LastError"}});
  EXPECT_EQ(code["out"]["value"], 1) << code;
  json record = play({{"handle", handle}, {"interface", "ztISoundRecorder"}, {"method", "Record"}});
  EXPECT_EQ(record["status"], 0);
  code = play({{"handle", handle}, {"interface", "ztISoundRecorder"}, {"get", "LastError"}});
  // Record fails to open the device, which shows as LastError 10 while the call itself reports
  // status 0.
  EXPECT_EQ(code["out"]["value"], 10) << code;
}

}  // namespace
