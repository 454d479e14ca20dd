// ztChildProcess: a program run by a test with extra environment variables, its standard
// output and error kept in files of the given directory.
#ifndef LAUNCHER_TESTS_ZTCHILDPROCESS_H_
#define LAUNCHER_TESTS_ZTCHILDPROCESS_H_

#include <sys/types.h>

#include <string>
#include <vector>

class ztChildProcess {
 public:
  // Starts program with args; env holds "NAME=value" entries added to the test's environment.
  ztChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env, const std::string& dir);
  // Kills the process when it still runs.
  ~ztChildProcess();
  ztChildProcess(const ztChildProcess&) = delete;
  ztChildProcess& operator=(const ztChildProcess&) = delete;

  pid_t pid() const { return m_pid; }
  // Waits for the end; the exit status, or -1 when killed by a signal.
  int Wait();
  bool Running();
  std::string Output() const;
  std::string Errors() const;

 private:
  pid_t m_pid = -1;
  int m_iStatus = -1;
  std::string m_sOut, m_sErr;
};

#endif  // LAUNCHER_TESTS_ZTCHILDPROCESS_H_
