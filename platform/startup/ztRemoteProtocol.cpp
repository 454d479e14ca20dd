/*
 * Gives the remote protocol's user: $LOGNAME when set and non-empty, else the passwd name of the
 * real user ID, else an empty string.
 */
#include "platform/startup/ztRemoteProtocol.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

std::string ztRemoteUser() {
  const char* logname = std::getenv("LOGNAME");
  if (logname && *logname) return logname;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_name ? entry->pw_name : "";
}
