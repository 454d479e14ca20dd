/*
 * Forks and execs a program whose standard output and error go to numbered files in a test
 * directory, then tracks the child until it is reaped. Wait blocks and Running polls; whichever
 * reaps the child first stores the status and sets the pid to -1, so later calls return that
 * status without waiting again. The destructor sends SIGTERM to a child still running and reaps
 * it.
 */
#include "launcher/tests/ztChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "testing/ztTempDir.h"

namespace {

std::atomic<int> g_count{0};

}  // namespace

ztChildProcess::ztChildProcess(const std::string& program, const std::vector<std::string>& args,
                               const std::vector<std::string>& env, const std::string& dir) {
  // The process-wide counter keeps the files apart: the first object writes child0.out and
  // child0.err, the next child1.out and child1.err.
  const std::string stem = dir + "/child" + std::to_string(g_count++);
  m_sOut = stem + ".out";
  m_sErr = stem + ".err";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  m_pid = fork();
  if (m_pid != 0) return;
  // It goes with the test, even one killed for running too long.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
  const int out = open(m_sOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = open(m_sErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(out, 1);
  dup2(err, 2);
  execv(program.c_str(), argv.data());
  // Exit status 127 tells the parent that exec failed.
  _exit(127);
}

ztChildProcess::~ztChildProcess() {
  if (Running()) {
    kill(m_pid, SIGTERM);
    Wait();
  }
}

int ztChildProcess::Wait() {
  if (m_pid <= 0) return m_iStatus;
  int status = 0;
  if (waitpid(m_pid, &status, 0) == m_pid) {
    m_iStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
  }
  return m_iStatus;
}

bool ztChildProcess::Running() {
  if (m_pid <= 0) return false;
  int status = 0;
  if (waitpid(m_pid, &status, WNOHANG) != m_pid) return true;
  m_iStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  m_pid = -1;
  return false;
}

std::string ztChildProcess::Output() const {
  return ztReadFile(m_sOut);
}

std::string ztChildProcess::Errors() const {
  return ztReadFile(m_sErr);
}
