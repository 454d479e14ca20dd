// Error codes and the log: a failing call returns its code, and its message is on standard
// error and, once the log is started, in the accumulated log.
#include <plstr.h>

#include <cstdio>
#include <cstring>

#include "core/ZTErrors.h"
#include "core/ztConsoleLog.h"
#include "core/ztRef.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"

// [log]
int main() {
  ztConsoleLog::Init();  // the factory does it too, when it is first asked for a component
  ztConsoleLog::ClearLog();
  ztRef<ZTIRecordSet> set;
  const int rc = ztCreateRecordSet("native:/no/such/table", set.Out());
  char* log = nullptr;
  ztConsoleLog::GetLog(&log);  // a copy of every message since ClearLog, or null
  const bool logged = log && std::strstr(log, "/no/such/table");
  if (log) PL_strfree(log);
  std::printf("code %d, %s\n", rc, logged ? "logged" : "not logged");
  return rc == ZT_E_NOTFOUND && !set && logged ? 0 : 1;
}
// [log]
