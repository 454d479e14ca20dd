// ztXvfb: a virtual X server of its own for a test, on a display number the server picks
// (-displayfd), stopped when the object goes.
#ifndef LAUNCHER_TESTS_ZTXVFB_H_
#define LAUNCHER_TESTS_ZTXVFB_H_

#include <sys/types.h>

#include <string>

class ztXvfb {
 public:
  ztXvfb(int width, int height);
  ~ztXvfb();
  ztXvfb(const ztXvfb&) = delete;
  ztXvfb& operator=(const ztXvfb&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& display() const { return m_sDisplay; }

 private:
  pid_t m_pid = -1;
  std::string m_sDisplay;
};

#endif  // LAUNCHER_TESTS_ZTXVFB_H_
