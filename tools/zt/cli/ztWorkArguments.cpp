/*
 * Argument helpers for several commands: opening a work with the tool's error report, and parsing
 * decimal numbers and --limit.
 */
#include "tools/zt/cli/ztWorkArguments.h"

#include <cstdlib>

#include "tools/zt/work/ZTWork.h"

int ztOpenWork(const std::string& directory, bool json, ZTWork* pWork) {
  const int rc = pWork->Open(directory);
  return rc ? ztTool::Fail("could not open the work " + directory, rc, json) : kZtExitOk;
}

bool ztParseNumber(const std::string& text, PRUint32* puValue) {
  // Ten digits are enough for 4294967295. Signs, spaces and empty text are refused, and a value
  // such as 4294967296 is caught by the range check below.
  if (text.empty() || text.size() > 10 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (value > 0xFFFFFFFFull) return false;
  *puValue = static_cast<PRUint32>(value);
  return true;
}

bool ztParseLimit(const ztCommandLine& line, PRUint32* puLimit) {
  return ztParseNumber(line.Get("--limit", "20"), puLimit) && *puLimit > 0;
}
