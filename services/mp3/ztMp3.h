// ztMp3, the MP3 player: decodes the loaded data and plays it through the system's audio,
// while the caller waits or on a thread of its own. A playback holds the player's lock for its
// whole length and checks the playing flag between blocks of audio, so Stop is heard within a
// few blocks. The data is never released while a playback runs: Load, Play and the
// destruction stop and wait for the running playback first.
#ifndef SERVICES_MP3_ZTMP3_H_
#define SERVICES_MP3_ZTMP3_H_

#include <atomic>
#include <mutex>
#include <thread>

#include "core/ZTBinary.h"
#include "services/common/ztServiceComponent.h"
#include "services/mp3/ztIMp3.h"
#include "services/mp3/ztMp3Decoder.h"

class ztMp3 final : public ztServiceComponent<ztIMp3> {
 public:
  static constexpr nsCID kCID = {
      0xa22c12c1, 0xbac2, 0x44e8, {0xac, 0xcd, 0xd4, 0x13, 0x98, 0xd1, 0x71, 0x57}};

  NS_DECL_ZTIMP3

 private:
  ~ztMp3() override;
  // Ends the running playback and waits until it is over.
  void StopAndWait();
  // Plays the decoded samples under the lock until they end or the flag is cleared; the
  // status tells how it ended.
  void RunPlayback(const ztMp3Decoder* decoded);
  nsresult PlaySamples(const ztMp3Decoder& decoded);

  std::atomic<bool> m_bPlaying{false};
  std::atomic<nsresult> m_status{NS_OK};
  std::mutex m_lock;
  std::thread m_thread;
  ZTBinary* m_pData = nullptr;
};

#endif  // SERVICES_MP3_ZTMP3_H_
