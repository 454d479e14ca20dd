// ztScopedEnvironment: an environment variable set for as long as the object lives, then given
// back the value it had before, or removed again when it had none. Programs started after its
// end see the environment lyn was started with.
#ifndef LAUNCHER_ZTSCOPEDENVIRONMENT_H_
#define LAUNCHER_ZTSCOPEDENVIRONMENT_H_

#include <string>

class ztScopedEnvironment {
 public:
  ztScopedEnvironment(const char* name, const char* value);
  ~ztScopedEnvironment();
  ztScopedEnvironment(const ztScopedEnvironment&) = delete;
  ztScopedEnvironment& operator=(const ztScopedEnvironment&) = delete;

 private:
  std::string m_sName;
  std::string m_sPrevious;
  bool m_bHadValue;
};

#endif  // LAUNCHER_ZTSCOPEDENVIRONMENT_H_
