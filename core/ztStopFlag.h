// The stop flag of a long operation: an int that another thread sets while the operation runs
// and that the operation tests between steps. Both sides go through these functions, whose
// accesses are atomic, so setting the flag from another thread is no data race.
#ifndef CORE_ZTSTOPFLAG_H_
#define CORE_ZTSTOPFLAG_H_

// Whether the flag is given and set.
inline bool ztStopRequested(const int* piStop) {
  return piStop && __atomic_load_n(piStop, __ATOMIC_RELAXED) != 0;
}

// Sets (1) or clears (0) the flag.
inline void ztSetStop(int* piStop, int value) {
  __atomic_store_n(piStop, value, __ATOMIC_RELAXED);
}

#endif  // CORE_ZTSTOPFLAG_H_
