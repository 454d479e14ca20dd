// What the tests of the record-set components share: wide texts, a cursor's elements read
// through the component and through the engine, a buffer's text.
#ifndef BRIDGE_TESTS_ZTFINDTESTING_H_
#define BRIDGE_TESTS_ZTFINDTESTING_H_

#include <string>
#include <vector>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXFind.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/ztUTF16.h"

class ZTBinary;
class ZTCursor;

ztUTF16String Wide(const char* utf8);
std::string Narrow(const PRUnichar* utf16);
// The elements through GetCount and GetElement.
std::vector<PRUint32> Elements(ztIXCursor* cursor);
std::vector<PRUint32> Elements(ZTCursor* cursor);
// The bytes before the first zero byte.
std::string Text(ztIXBinary* buffer);
std::string Text(ZTBinary* buffer);
// A new buffer of the same bytes followed by a zero byte.
nsCOMPtr<ztIXBinary> Terminated(ztIXBinary* buffer);

#endif  // BRIDGE_TESTS_ZTFINDTESTING_H_
