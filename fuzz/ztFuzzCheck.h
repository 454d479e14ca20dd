// ztFuzzCheck: stops a fuzz target when a property it checks does not hold, so that the fuzzer
// keeps the input that broke it.
#ifndef FUZZ_ZTFUZZCHECK_H_
#define FUZZ_ZTFUZZCHECK_H_

#include <cstdlib>

inline void ztFuzzCheck(bool condition) {
  if (!condition) std::abort();
}

#endif  // FUZZ_ZTFUZZCHECK_H_
