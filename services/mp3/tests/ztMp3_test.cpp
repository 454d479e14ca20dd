// The MP3 player loaded from the components directory plays the sample work's pronunciations
// through SDL's disk driver, which writes what it plays to a file; the file must hold what
// libmpg123 decodes from the same MP3 file.
#include <gtest/gtest.h>
#include <mpg123.h>
#include <stdlib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "core/ZTBinary.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/common/ztServiceContracts.h"
#include "services/mp3/ztIMp3.h"
#include "testing/ztPlayedSound.h"

namespace {

// The sample work's MP3 files under the build tree.
const std::string kMedia = ZT_BINARY_DIR "/samples/cuisine-source/media/";

// The samples libmpg123 decodes from the file at path, read through its own file reader.
std::string DecodeFile(const std::string& path) {
  mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(decoder);
  // Only signed 16-bit output at these rates, mono or stereo, is allowed, so every decoded sample
  // has that encoding.
  for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L}) {
    mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  std::string samples;
  // When the file cannot be opened, the result is empty.
  if (mpg123_open(decoder, path.c_str()) == MPG123_OK) {
    unsigned char chunk[8192];
    size_t done = 0;
    int rc;
    while ((rc = mpg123_read(decoder, chunk, sizeof chunk, &done)) == MPG123_OK ||
           rc == MPG123_NEW_FORMAT) {
      samples.append(reinterpret_cast<char*>(chunk), done);
    }
    // The call that ended the loop may still have delivered bytes, counted in done, so they are
    // kept as well.
    samples.append(reinterpret_cast<char*>(chunk), done);
  }
  mpg123_delete(decoder);
  return samples;
}

// Fixture that makes a fresh player for each test, with SDL told to use its disk driver writing
// into played.raw in a temporary directory.
class Mp3Test : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_played = m_out.File("played.raw");
    // The variables are set before the player is created.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_played.c_str(), 1);
    m_player = Create<ztIMp3>(ZT_MP3_CONTRACTID);
  }
  void TearDown() override {
    // The player is released before the base fixture tears down.
    m_player = nullptr;
    ztBridgeTest::TearDown();
  }

  // Wraps the bytes in a ztIXBinary through SetZTBinary and loads it; the test's own reference to
  // the engine object is released once it is handed over.
  nsresult Load(const std::string& bytes) {
    nsCOMPtr<ztIXBinary> data = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
    ZTBinary* engine = ZTBinary::_CreateInstance(bytes.data(), bytes.size());
    EXPECT_EQ(data->SetZTBinary(engine), NS_OK);
    ztRelease(engine);
    return m_player->Load(data.get());
  }

  bool Playing() {
    PRBool playing = PR_TRUE;
    EXPECT_EQ(m_player->GetPlaying(&playing), NS_OK);
    return playing;
  }

  void WaitWhilePlaying() {
    // Polls every 10 ms for at most 1000 rounds, about ten seconds in all.
    for (int i = 0; i < 1000 && Playing(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void ExpectPlayed(const std::string& samples) {
    // ztHoldsSound compares what the disk driver wrote with the expected samples.
    EXPECT_TRUE(ztHoldsSound(ztReadFile(m_played), samples));
  }

  ztTempDir m_out;
  std::string m_played;
  nsCOMPtr<ztIMp3> m_player;
};

TEST_F(Mp3Test, APronunciationIsPlayedAsLibmpg123DecodesIt) {
  const std::string path = kMedia + "cafe.mp3";
  const std::string samples = DecodeFile(path);
  // More than 10000 bytes shows the file was decoded; Play(PR_FALSE) returns only after the
  // playback, so Playing is already false.
  ASSERT_GT(samples.size(), 10000u);
  ASSERT_EQ(Load(ztReadFile(path)), NS_OK);
  EXPECT_EQ(m_player->Play(PR_FALSE), NS_OK);
  EXPECT_FALSE(Playing());
  ExpectPlayed(samples);
}

TEST_F(Mp3Test, AnAsynchronousPlaybackRunsUntilItEndsOrIsStopped) {
  const std::string path = kMedia + "croissant.mp3";
  ASSERT_EQ(Load(ztReadFile(path)), NS_OK);
  ASSERT_EQ(m_player->Play(PR_TRUE), NS_OK);
  // Play(PR_TRUE) returns while the playback is still running.
  EXPECT_TRUE(Playing());
  WaitWhilePlaying();
  // status starts at 1 so that NS_OK can only come from GetStatus after a playback that ran to its
  // end.
  PRUint32 status = 1;
  ASSERT_EQ(m_player->GetStatus(&status), NS_OK);
  EXPECT_EQ(status, NS_OK);
  ExpectPlayed(DecodeFile(path));

  // Stopped early, only the start has been played.
  ASSERT_EQ(m_player->Play(PR_TRUE), NS_OK);
  // Stopped 150 ms in, the second playback writes less than the full decode.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_EQ(m_player->Stop(), NS_OK);
  WaitWhilePlaying();
  EXPECT_FALSE(Playing());
  EXPECT_LT(ztReadFile(m_played).size(), DecodeFile(path).size());
}

TEST_F(Mp3Test, AWaitedPlaybackEndsWhenAnotherThreadStopsIt) {
  const std::string path = kMedia + "creme-brulee.mp3";
  ASSERT_EQ(Load(ztReadFile(path)), NS_OK);
  // A second thread calls Stop after 200 ms while the main thread is blocked in Play(PR_FALSE).
  std::thread stopper([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    m_player->Stop();
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(m_player->Play(PR_FALSE), NS_OK);
  const auto took = std::chrono::steady_clock::now() - started;
  stopper.join();
  // Play lasting at least the stopper's wait shows it blocked until the stop, and the short file
  // shows the playback was cut.
  EXPECT_GE(took, std::chrono::milliseconds(200));
  EXPECT_LT(ztReadFile(m_played).size(), DecodeFile(path).size());
}

TEST_F(Mp3Test, LoadingOrGoingDuringAPlaybackWaitsForItsEnd) {
  const std::string bytes = ztReadFile(kMedia + "creme-brulee.mp3");
  ASSERT_EQ(Load(bytes), NS_OK);
  ASSERT_EQ(m_player->Play(PR_TRUE), NS_OK);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // A Load 50 ms into a playback returns with nothing playing.
  ASSERT_EQ(Load(ztReadFile(kMedia + "cafe.mp3")), NS_OK);
  EXPECT_FALSE(Playing());
  // Play while playing stops the first playback, then plays.
  ASSERT_EQ(m_player->Play(PR_TRUE), NS_OK);
  ASSERT_EQ(m_player->Play(PR_TRUE), NS_OK);
  EXPECT_TRUE(Playing());
  m_player = nullptr;  // the playback is stopped and joined before the data goes
}

TEST_F(Mp3Test, DataThatIsNotWholeMp3EndsWithAClearStatus) {
  // With nothing loaded, Play succeeds at once.
  EXPECT_EQ(m_player->Play(PR_FALSE), NS_OK);  // nothing loaded: nothing to do
  EXPECT_EQ(m_player->Load(nullptr), NS_ERROR_NULL_POINTER);

  // Load accepts any bytes; the text fails only when played, both waited and in the background,
  // and GetStatus reports the same failure.
  ASSERT_EQ(Load("this is no sound at all, only text"), NS_OK);
  EXPECT_EQ(m_player->Play(PR_FALSE), NS_ERROR_FAILURE);
  EXPECT_EQ(m_player->Play(PR_TRUE), NS_ERROR_FAILURE);
  PRUint32 status = 0;
  ASSERT_EQ(m_player->GetStatus(&status), NS_OK);
  EXPECT_EQ(status, NS_ERROR_FAILURE);
  EXPECT_FALSE(Playing());

  // A truncated file plays its whole frames, as libmpg123 reads the same truncated file.
  const std::string whole = ztReadFile(kMedia + "cafe.mp3");
  // The file is cut to half its length plus 7 bytes, and the player and libmpg123 read the same
  // cut bytes.
  const std::string truncated = m_out.Write("truncated.mp3", whole.substr(0, whole.size() / 2 + 7));
  ASSERT_EQ(Load(ztReadFile(truncated)), NS_OK);
  EXPECT_EQ(m_player->Play(PR_FALSE), NS_OK);
  ExpectPlayed(DecodeFile(truncated));

  // Damaged frames are skipped or end the playback, never more.
  std::string damaged = whole;
  // Every 97th byte from offset 600 onward is overwritten with 0xFF.
  for (size_t i = 600; i < damaged.size(); i += 97) damaged[i] = static_cast<char>(0xFF);
  ASSERT_EQ(Load(damaged), NS_OK);
  const nsresult rv = m_player->Play(PR_FALSE);
  // Either result is accepted; only a clean end with nothing left playing is required.
  EXPECT_TRUE(rv == NS_OK || rv == NS_ERROR_FAILURE) << rv;
  EXPECT_FALSE(Playing());
}

TEST_F(Mp3Test, ScriptsLoadAndPlayThroughTheGateway) {
  using nlohmann::json;
  ztScriptGateway gateway;
  // Each call is one JSON request whose answer is parsed back.
  auto play = [&](const json& call) { return json::parse(gateway.Call(call.dump())); };
  // Each created object comes back with a handle that later calls pass.
  json binary = play({{"contract", ZT_BINARY_CONTRACTID}, {"interface", "ztIXBinary"}});
  json player = play({{"contract", ZT_MP3_CONTRACTID}, {"interface", "ztIMp3"}});
  ASSERT_EQ(play({{"handle", binary["handle"]},
                  {"interface", "ztIXBinary"},
                  {"method", "SetStringData"},
                  {"args", {"not an mp3"}}})["status"],
            0);
  // The player's Load takes the binary by its handle.
  json loaded = play({{"handle", player["handle"]},
                      {"interface", "ztIMp3"},
                      {"method", "Load"},
                      {"args", {binary["handle"]}}});
  ASSERT_EQ(loaded["status"], 0) << loaded;
  json played = play({{"handle", player["handle"]},
                      {"interface", "ztIMp3"},
                      {"method", "Play"},
                      {"args", {false}}});
  // The text fails only at Play, with status NS_ERROR_FAILURE.
  EXPECT_EQ(played["status"], NS_ERROR_FAILURE) << played;
  // A "get" request reads the Playing attribute.
  json playing = play({{"handle", player["handle"]}, {"interface", "ztIMp3"}, {"get", "Playing"}});
  EXPECT_EQ(playing["out"]["value"], false) << playing;
}

}  // namespace
