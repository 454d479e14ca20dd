/*
 * Helpers for the find tests: converting between UTF-8 and UTF-16, reading a cursor's elements
 * through the component interface or straight from the engine's array, taking a buffer's text, and
 * copying a buffer with a trailing zero byte. ztSampleEngine's constructor makes its simplifier
 * through the engine factory and points each engine object at the same config files the gateway
 * tests load, so its answers can serve as the expected ones.
 */
#include "bridge/tests/ztFindTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "bridge/common/ztBridgeContracts.h"
#include "core/ZTBinary.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"

ztUTF16String Wide(const char* utf8) {
  ztUTF16String out;
  // Measures utf8 with strlen, so the input must be zero-terminated.
  ztAppendUTF8AsUTF16(utf8, std::strlen(utf8), &out);
  return out;
}

std::string Narrow(const PRUnichar* utf16) {
  std::string out;
  ztAppendUTF16AsUTF8(utf16, ztUTF16Length(utf16), &out);
  return out;
}

std::vector<PRUint32> Elements(ztIXCursor* cursor) {
  std::vector<PRUint32> out;
  PRUint32 count = 0;
  // EXPECT rather than ASSERT: a failed GetCount leaves count at 0 and yields an empty vector.
  EXPECT_EQ(cursor->GetCount(&count), NS_OK);
  for (PRUint32 i = 0; i < count; ++i) {
    PRUint32 value = 0;
    EXPECT_EQ(cursor->GetElement(i, &value), NS_OK);
    out.push_back(value);
  }
  return out;
}

std::vector<PRUint32> Elements(ZTCursor* cursor) {
  // ComputeCursorForm must succeed before GetArray and GetCount are read.
  EXPECT_EQ(cursor->ComputeCursorForm(), 0);
  return std::vector<PRUint32>(cursor->GetArray(), cursor->GetArray() + cursor->GetCount());
}

std::string Text(ztIXBinary* buffer) {
  char* text = nullptr;
  EXPECT_EQ(buffer->GetStringData(&text), NS_OK);
  std::string out(text ? text : "");
  // The text allocated by GetStringData is freed with NS_Free; a null text gives an empty string.
  NS_Free(text);
  return out;
}

std::string Text(ZTBinary* buffer) {
  const char* data = reinterpret_cast<const char*>(buffer->GetData());
  // strnlen stops at the first zero byte or at GetLength, whichever comes first.
  return std::string(data, strnlen(data, buffer->GetLength()));
}

nsCOMPtr<ztIXBinary> Terminated(ztIXBinary* buffer) {
  ZTBinary* bytes = nullptr;
  EXPECT_EQ(buffer->GetZTBinary(&bytes), NS_OK);
  std::string copy(reinterpret_cast<const char*>(bytes->GetData()), bytes->GetLength());
  bytes->Release();
  // A zero is added only if the last byte is not one: "ab" (2 bytes) becomes 3 bytes, "ab\0" stays
  // 3, and an empty buffer becomes a single zero byte.
  if (copy.empty() || copy.back() != '\0') copy.push_back('\0');
  ZTBinary* terminated = new ZTBinary(copy.data(), static_cast<PRUint32>(copy.size()));
  nsCOMPtr<ztIXBinary> out;
  EXPECT_EQ(WrapZTObject(terminated, NS_GET_IID(ztIXBinary), getter_VoidRefs(out)), NS_OK);
  return out;
}

std::string ztSampleEngine::Directory() {
  // An empty ZT_TEST_WORK counts as unset.
  const char* work = getenv("ZT_TEST_WORK");
  return work && *work ? work : ZT_BINARY_DIR "/samples/cuisine";
}

ztSampleEngine::ztSampleEngine() {
  const std::string work = Directory();
  ZTFactory* factory = nullptr;
  ZTRefCount* made = nullptr;
  EXPECT_EQ(ZTFactory::GetFactory(&factory), 0);
  EXPECT_EQ(factory->CreateInstance((std::string("simplifier:") + kSimplifier).c_str(), &made), 0);
  // If creation failed, m_pSimplifier stays null; the made reference is released once the
  // interface has been queried, and the destructor releases m_pSimplifier.
  if (made) {
    made->QueryZTInterface(ztIStringSimplifier::GetZTIID(),
                           reinterpret_cast<void**>(&m_pSimplifier));
    made->Release();
  }
  EXPECT_EQ(m_words.SetFileName((work + "/headwords/wordlist.cfg").c_str(), nullptr), 0);
  EXPECT_EQ(m_regExpWords.SetFileName((work + "/headwords/wordlist.cfg").c_str(), nullptr), 0);
  EXPECT_EQ(m_index.SetFileName((work + "/index/index.cfg").c_str(), nullptr), 0);
  EXPECT_EQ(m_files.SetFileName((work + "/articles/fs.cfg").c_str(), nullptr), 0);
}

ztSampleEngine::~ztSampleEngine() {
  ztRelease(m_pSimplifier);
}
