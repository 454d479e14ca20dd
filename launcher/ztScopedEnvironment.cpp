/*
 * Records the variable's previous value, or that it had none, before overwriting it; the
 * destructor restores exactly that state.
 */
#include "launcher/ztScopedEnvironment.h"

#include <cstdlib>

ztScopedEnvironment::ztScopedEnvironment(const char* name, const char* value) : m_sName(name) {
  const char* previous = std::getenv(name);
  // An empty previous value still counts as set, so it is restored rather than removed.
  m_bHadValue = previous != nullptr;
  if (previous) m_sPrevious = previous;
  setenv(name, value, 1);
}

ztScopedEnvironment::~ztScopedEnvironment() {
  if (m_bHadValue) {
    setenv(m_sName.c_str(), m_sPrevious.c_str(), 1);
  } else {
    unsetenv(m_sName.c_str());
  }
}
