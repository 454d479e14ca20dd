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

#include "frontends/fs/ZTFileSystem.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/wordlist/ZTRegExpWordList.h"
#include "frontends/wordlist/ZTWildCardWordList.h"

class ZTBinary;
class ZTCursor;
class ztIStringSimplifier;

// The engine's own objects over the work under test, the oracle of the components' answers;
// made once the engine's modules can be found (after the platform started).
class ztSampleEngine {
 public:
  // The work under test: the directory in ZT_TEST_WORK (a work compiled by zt, GCIDE for
  // instance), else the sample work of the build tree.
  static std::string Directory();
  // The simplifier of the work's word list, as the core service names it.
  static constexpr const char* kSimplifier = "unicode:uni_case,uni_comp";

  ztSampleEngine();
  ~ztSampleEngine();
  ztSampleEngine(const ztSampleEngine&) = delete;
  ztSampleEngine& operator=(const ztSampleEngine&) = delete;

  ztIStringSimplifier* m_pSimplifier = nullptr;
  ZTWildCardWordList m_words;
  ZTRegExpWordList m_regExpWords;
  ZTIndex m_index;
  ZTFileSystem m_files;
};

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
