// What a sound device driven by the tests (SDL's disk driver) wrote, checked against the
// samples that were played.
#ifndef TESTING_ZTPLAYEDSOUND_H_
#define TESTING_ZTPLAYEDSOUND_H_

#include <gtest/gtest.h>

#include <string>

// Whether played holds samples between silences: the device may write silent blocks (whole
// KiB) before the first samples arrive, and fills its last blocks with silence. Each silence
// is below 64 KiB.
testing::AssertionResult ztHoldsSound(const std::string& played, const std::string& samples);

#endif  // TESTING_ZTPLAYEDSOUND_H_
