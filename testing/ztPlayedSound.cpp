/*
 * Checks a device's output for the played samples. A leading silence is allowed in whole-KiB steps
 * below 64 KiB, and after the samples only a zero tail shorter than 64 KiB may follow.
 */
#include "testing/ztPlayedSound.h"

namespace {

const size_t kUnit = 1024;
const size_t kMostSilence = 64 * 1024;

// Whether [from, to) holds only zero bytes; a search that finds nothing gives npos, which is never
// below to.
bool Silent(const std::string& bytes, size_t from, size_t to) {
  return bytes.find_first_not_of('\0', from) >= to;
}

}  // namespace

testing::AssertionResult ztHoldsSound(const std::string& played, const std::string& samples) {
  // Tries leads 0, 1024, 2048 and so on below 65536. With 2048 zero bytes, then the samples, then
  // 100 zeros, a match is found at lead 2048.
  for (size_t lead = 0; lead < kMostSilence && lead + samples.size() <= played.size();
       lead += kUnit) {
    // A nonzero byte before lead rules out this lead and every later one.
    if (!Silent(played, 0, lead)) break;
    if (played.compare(lead, samples.size(), samples) != 0) continue;
    const size_t end = lead + samples.size();
    if (!Silent(played, end, played.size())) {
      return testing::AssertionFailure() << "sound after the samples";
    }
    if (played.size() - end >= kMostSilence) {
      return testing::AssertionFailure() << played.size() - end << " bytes of silence after them";
    }
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the " << samples.size() << " bytes played are not in the "
                                     << played.size() << " bytes the device wrote";
}
