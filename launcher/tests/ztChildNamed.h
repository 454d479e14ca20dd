// The processes a program started, found by name in /proc: WebKit's web and network processes
// are children of lyn.
#ifndef LAUNCHER_TESTS_ZTCHILDNAMED_H_
#define LAUNCHER_TESTS_ZTCHILDNAMED_H_

#include <sys/types.h>

#include <string>

// A child of parent whose name (as /proc/<pid>/stat gives it, at most 15 characters) starts
// with prefix; 0 when there is none.
pid_t ztChildNamed(pid_t parent, const std::string& prefix);

#endif  // LAUNCHER_TESTS_ZTCHILDNAMED_H_
