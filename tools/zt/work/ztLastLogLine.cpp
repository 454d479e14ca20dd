/*
 * Copies the console log, frees the engine's buffer, strips trailing line feeds and returns what
 * follows the last one left: "a\nb\n\n" gives "b".
 */
#include "tools/zt/work/ztLastLogLine.h"

#include <plstr.h>

#include "core/ztConsoleLog.h"

std::string ztLastLogLine() {
  char* log = nullptr;
  ztConsoleLog::GetLog(&log);
  std::string text = log ? log : "";
  if (log) PL_strfree(log);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t line = text.rfind('\n');
  return line == std::string::npos ? text : text.substr(line + 1);
}
