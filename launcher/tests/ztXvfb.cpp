#include "launcher/tests/ztXvfb.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

ztXvfb::ztXvfb(int width, int height) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(pipe_fds[1]);
  m_pid = fork();
  if (m_pid == 0) {
    // It goes with the test, even one killed for running too long.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(pipe_fds[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  // The server writes its display number and a line feed once it accepts connections.
  std::string number;
  char c;
  while (m_pid > 0 && read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  if (!number.empty()) m_sDisplay = ":" + number;
}

ztXvfb::~ztXvfb() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  waitpid(m_pid, &status, 0);
}
