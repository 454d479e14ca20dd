#include "bridge/core/ztLogger.h"

#include "core/ZTErrors.h"
#include "core/ztConsoleLog.h"

ZT_LEVEL_ACCESSORS(ztLogger, Logger, ZTLogger)

// The caller's text is written as it stands: it is never used as a format.
nsresult ztLogger::Log(const char* text) {
  nsresult rv = Ready(text);
  if (NS_SUCCEEDED(rv)) ztConsoleLog::Log("%s", text);
  return rv;
}

nsresult ztLogger::LogLevel(const char* text, PRUint32 level) {
  nsresult rv = Ready(text);
  if (NS_SUCCEEDED(rv) && level >= Held()->GetThreshold()) ztConsoleLog::Log("%s", text);
  return rv;
}

nsresult ztLogger::LogError(const char* text) {
  nsresult rv = Ready(text);
  if (NS_SUCCEEDED(rv)) ZTError(17, "%s", text);
  return rv;
}
