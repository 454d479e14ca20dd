// The components of libztcorexpcom, made by contract ID by the platform.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/common/ztBridgeContracts.h"
#include "bridge/core/ZTLogger.h"
#include "bridge/interfaces/ztIXBinary.h"
#include "bridge/interfaces/ztIXCoreService.h"
#include "bridge/interfaces/ztIXLogger.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "core/ZTBinary.h"
#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"
#include "testing/ztCapturedLog.h"

namespace {

// Every contract listed here is checked by ExpectComponentRow in the first test.
const char* const kContracts[] = {ZT_XREF_COUNT_CONTRACTID,        ZT_BINARY_CONTRACTID,
                                  ZT_CORE_SERVICE_CONTRACTID,      ZT_LOGGER_CONTRACTID,
                                  ZT_STRING_SIMPLIFIER_CONTRACTID, ZT_FACTORY_CONTRACTID};

// Converts UTF-8 to the UTF-16 text that the wide-string methods take and return.
ztUTF16String Wide(const char* utf8) {
  ztUTF16String out;
  ztAppendUTF8AsUTF16(utf8, std::strlen(utf8), &out);
  return out;
}

// A stream that takes at most m_limit bytes of each write.
class TestStream final : public ztSupports<nsIOutputStream> {
 public:
  explicit TestStream(PRUint32 limit) : m_limit(limit) {}
  nsresult Close() override { return NS_OK; }
  nsresult Flush() override { return NS_OK; }
  // Reports a short write whenever count exceeds m_limit. For example, with limit 4 and 5 bytes
  // offered, it keeps "ab\0c" and written is 4.
  nsresult Write(const char* buffer, PRUint32 count, PRUint32* written) override {
    *written = count < m_limit ? count : m_limit;
    m_bytes.append(buffer, *written);
    return NS_OK;
  }
  std::string m_bytes;
  PRUint32 m_limit;
};

// An engine class that no component wraps.
class Unwrapped : public ZTRefCount {
 public:
  // Has its own identifier under ZTRefCount but no registered component. It is used to check that
  // setters refuse it and that wrapping it fails.
  ZT_DECLARE_ZTIID
};
ZT_DEFINE_ZTIID(Unwrapped, ZTRefCount,
                {0x5e1f0c2a, 0x0d4b, 0x4f7e, {0x8c, 0x11, 0x2a, 0x6e, 0x90, 0x3d, 0x47, 0xb5}})

using CoreComponentsTest = ztBridgeTest;

TEST_F(CoreComponentsTest, EveryComponentIsMadeByContractIDAndDescribesItsClass) {
  for (const char* contract : kContracts) ExpectComponentRow(contract);
}

TEST_F(CoreComponentsTest, ClassInfoListsTheInterfaceChainBaseFirst) {
  nsCOMPtr<nsIClassInfo> info = Create<nsIClassInfo>(ZT_BINARY_CONTRACTID);
  PRUint32 count = 0;
  nsIID** iids = nullptr;
  // The binary component's class info lists two interfaces, the ZTRefCount base before ztIXBinary.
  ASSERT_EQ(info->GetInterfaces(&count, &iids), NS_OK);
  ASSERT_EQ(count, 2u);
  EXPECT_TRUE(iids[0]->Equals(NS_GET_IID(ztIXRefCount)));
  EXPECT_TRUE(iids[1]->Equals(NS_GET_IID(ztIXBinary)));
  for (PRUint32 i = 0; i < count; ++i) NS_Free(iids[i]);
  NS_Free(iids);
}

TEST_F(CoreComponentsTest, QueryInterfaceAnswersTheChainOnly) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  nsCOMPtr<ztIXRefCount> base;
  EXPECT_EQ(base.QueryFrom(binary.get()), NS_OK);
  // The base interface is answered with the same object pointer, not with a separate tear-off.
  EXPECT_EQ(static_cast<void*>(base.get()), static_cast<void*>(binary.get()));
  nsCOMPtr<ztIXLogger> other;
  EXPECT_EQ(other.QueryFrom(binary.get()), NS_NOINTERFACE);
  EXPECT_FALSE(other);
}

TEST_F(CoreComponentsTest, SettersEmptyTheComponentOnNullOrAnotherClass) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  // Preset to 7 so the test can see GetSize write 0 for a fresh component.
  PRUint32 size = 7;
  ASSERT_EQ(binary->GetSize(&size), NS_OK);
  EXPECT_EQ(size, 0u);
  // Setting null empties the component, and every later call reports NS_ERROR_INVALID_ARG.
  EXPECT_EQ(binary->SetZTRefCount(nullptr), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(binary->GetSize(&size), NS_ERROR_INVALID_ARG);

  Unwrapped* other = new Unwrapped();
  EXPECT_EQ(binary->SetZTBinary(nullptr), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(binary->SetZTRefCount(other), NS_ERROR_UNEXPECTED);
  // Preset to a non-null value to show that the getter overwrites it with null once the component
  // is empty.
  ZTRefCount* held = reinterpret_cast<ZTRefCount*>(1);
  ASSERT_EQ(binary->GetZTRefCount(&held), NS_OK);
  EXPECT_EQ(held, nullptr);
  other->Release();

  // The holder carries any engine object.
  nsCOMPtr<ztIXRefCount> holder = Create<ztIXRefCount>(ZT_XREF_COUNT_CONTRACTID);
  // The generic holder accepts any engine object. The binary component accepts it through its base
  // setter because it is a ZTBinary; after that, GetSize gives 1.
  ZTBinary* buffer = new ZTBinary("x", 1);
  ASSERT_EQ(holder->SetZTRefCount(buffer), NS_OK);
  ASSERT_EQ(binary->SetZTRefCount(buffer), NS_OK);
  buffer->Release();
  ASSERT_EQ(binary->GetSize(&size), NS_OK);
  EXPECT_EQ(size, 1u);
}

TEST_F(CoreComponentsTest, SettingTheOnlyHeldObjectAgainKeepsIt) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  ASSERT_EQ(binary->SetStringData("kept"), NS_OK);
  ZTBinary* object = nullptr;
  ASSERT_EQ(binary->GetZTBinary(&object), NS_OK);
  object->Release();  // the component holds the only reference now
  // The component holds the object's only reference here. If the setter released the old object
  // before taking the new one, the buffer would be destroyed and "kept" would not come back.
  ASSERT_EQ(binary->SetZTBinary(object), NS_OK);
  char* text = nullptr;
  ASSERT_EQ(binary->GetStringData(&text), NS_OK);
  EXPECT_STREQ(text, "kept");
  NS_Free(text);
}

TEST_F(CoreComponentsTest, BinaryTextsWideTextsAndSizes) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  PRUint32 size = 0;
  // Short and long, ASCII and not, a character beyond ASCII just past a short text's length.
  const std::string s63(63, 's'), s64(64, 'l');
  // "\xC3\xA9t\xC3\xA9" is 5 UTF-8 bytes and so gives size 6. s63 plus the two-byte character
  // places that character's bytes at offsets 63 and 64.
  for (const std::string& text : {std::string("\xC3\xA9t\xC3\xA9"), std::string(""), s63, s64,
                                  s63 + "\xC3\xA9", "x" + s64 + "\xC3\xA9"}) {
    ASSERT_EQ(binary->SetWStringData(Wide(text.c_str()).c_str()), NS_OK);
    ASSERT_EQ(binary->GetSize(&size), NS_OK);
    EXPECT_EQ(size, text.size() + 1);  // UTF-8 and the zero byte
    PRUnichar* wide = nullptr;
    ASSERT_EQ(binary->GetWStringData(&wide), NS_OK);
    EXPECT_EQ(ztUTF16String(wide), Wide(text.c_str()));
    NS_Free(wide);
  }

  ASSERT_EQ(binary->SetData("abcdef", 3), NS_OK);
  // "ab" as a literal is 3 bytes, 'a', 'b' and the zero, so size 3 stays within the caller's
  // memory.
  ASSERT_EQ(binary->SetData("ab", 3), NS_OK);  // the text and its zero byte
  // A size beyond the text would read past the caller's memory.
  EXPECT_EQ(binary->SetData("ab", 4), NS_ERROR_INVALID_ARG);
  ASSERT_EQ(binary->GetSize(&size), NS_OK);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(binary->GetSize(nullptr), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(binary->SetStringData(nullptr), NS_ERROR_INVALID_ARG);
}

TEST_F(CoreComponentsTest, StreamsGetAllBytesOrTheTextBeforeTheZeroByte) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  ZTBinary* data = nullptr;
  ASSERT_EQ(binary->GetZTBinary(&data), NS_OK);
  // Changes the engine object directly. The component sees the change because it holds this same
  // object.
  data->SetData("ab\0cd", 5);
  data->Release();
  // stringOnly writes only up to the first zero byte. A stream that takes fewer bytes than offered
  // turns into NS_ERROR_UNEXPECTED, and the stream keeps the part it accepted.
  struct Case {
    bool stringOnly;
    PRUint32 limit;
    nsresult status;
    std::string written;
  } cases[] = {
      {true, 100, NS_OK, "ab"},
      {false, 100, NS_OK, std::string("ab\0cd", 5)},
      {false, 4, NS_ERROR_UNEXPECTED, std::string("ab\0c", 4)},
      {true, 1, NS_ERROR_UNEXPECTED, "a"},
  };
  for (const Case& c : cases) {
    nsCOMPtr<TestStream> stream = new TestStream(c.limit);
    EXPECT_EQ(c.stringOnly ? binary->WriteStringToStream(stream.get())
                           : binary->WriteToStream(stream.get()),
              c.status);
    EXPECT_EQ(stream->m_bytes, c.written);
  }
  ASSERT_EQ(binary->SetStringData("plain"), NS_OK);
  nsCOMPtr<TestStream> stream = new TestStream(100);
  // A text without a zero byte is written whole.
  data = nullptr;
  ASSERT_EQ(binary->GetZTBinary(&data), NS_OK);
  // "xyz" has no zero byte. WriteStringToStream then writes all 3 bytes, as
  // ZTBinary::GetStringData copies the whole length when it finds no zero.
  data->SetData("xyz", 3);
  data->Release();
  ASSERT_EQ(binary->WriteStringToStream(stream.get()), NS_OK);
  EXPECT_EQ(stream->m_bytes, "xyz");
  EXPECT_EQ(binary->WriteToStream(nullptr), NS_ERROR_INVALID_ARG);
}

TEST_F(CoreComponentsTest, WriteToLocalFileReplacesTheFileWhole) {
  nsCOMPtr<ztIXBinary> binary = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  ztTempDir dir;
  // The old content is longer than the new. After the write the file holds exactly "new\0", so no
  // tail of the old text remains.
  const std::string path = dir.Write("out.txt", "old content, longer than the new");
  nsCOMPtr<nsILocalFile> file = ztLocalFile::FromPath(path);
  ASSERT_EQ(binary->SetStringData("new"), NS_OK);
  ASSERT_EQ(binary->WriteToLocalFile(file.get()), NS_OK);
  EXPECT_EQ(ztReadFile(path), std::string("new\0", 4));
  // A path under a regular file cannot be created. The write fails and leaves the existing file as
  // it was.
  nsCOMPtr<nsILocalFile> blocked = ztLocalFile::FromPath(path + "/below");
  EXPECT_EQ(binary->WriteToLocalFile(blocked.get()), NS_ERROR_FAILURE);
  EXPECT_EQ(ztReadFile(path), std::string("new\0", 4));
  EXPECT_EQ(binary->WriteToLocalFile(nullptr), NS_ERROR_INVALID_ARG);
}

TEST_F(CoreComponentsTest, LoggerWritesTextsAsTheyStand) {
  nsCOMPtr<ztIXLogger> logger = Create<ztIXLogger>(ZT_LOGGER_CONTRACTID);
  ztTakeLog();
  // Format sequences are written literally, followed by a newline.
  ASSERT_EQ(logger->Log("100%% sure %s %n"), NS_OK);
  EXPECT_EQ(ztTakeLog(), "100%% sure %s %n\n");
  // A level below the default threshold is dropped; a level at the threshold is written.
  ASSERT_EQ(logger->LogLevel("quiet", ZTLogger::kDefaultThreshold - 1), NS_OK);
  EXPECT_EQ(ztTakeLog(), "");
  ASSERT_EQ(logger->LogLevel("loud", ZTLogger::kDefaultThreshold), NS_OK);
  EXPECT_EQ(ztTakeLog(), "loud\n");
  ASSERT_EQ(logger->LogError("bad %d"), NS_OK);
  EXPECT_EQ(ztTakeLog(), "bad %d\n");
  ASSERT_EQ(logger->SetZTRefCount(nullptr), NS_ERROR_UNEXPECTED);
  // An emptied logger refuses to log, with NS_ERROR_INVALID_ARG.
  EXPECT_EQ(logger->Log("x"), NS_ERROR_INVALID_ARG);
}

TEST_F(CoreComponentsTest, CoreServiceMakesASimplifierThatSimplifiesWideText) {
  nsCOMPtr<ztIXCoreService> core = Create<ztIXCoreService>(ZT_CORE_SERVICE_CONTRACTID);
  nsCOMPtr<ztIXStringSimplifier> simplifier;
  ASSERT_EQ(core->CreateSimplifier("unicode:uni_case,uni_comp", getter_AddRefs(simplifier)), NS_OK);
  PRUnichar* result = nullptr;
  // uni_case and uni_comp turn "ÉLÈVE" into "eleve", lowering the case and removing the accents.
  ASSERT_EQ(simplifier->Simplify(Wide("\xC3\x89L\xC3\x88VE").c_str(), &result), NS_OK);
  EXPECT_EQ(ztUTF16String(result), Wide("eleve"));
  NS_Free(result);
  // An engine code crosses as 0x80780000 | code; scripts read it in the low 16 bits.
  nsresult rv = core->CreateSimplifier("nosuch:", getter_AddRefs(simplifier));
  // Engine code 11 comes back as 0x8078000B, and the out pointer stays null.
  EXPECT_EQ(rv, 0x8078000Bu);
  EXPECT_EQ(rv & 0xFFFF, 11u);
  EXPECT_FALSE(simplifier);
}

TEST_F(CoreComponentsTest, WrappingFindsTheComponentOfTheEngineClass) {
  // Made by the holding constructor that the class's row registered, past the factory.
  EXPECT_NE(ztHoldingConstructorOf(ztToNsID(ZTBinary::GetZTIID())), nullptr);
  nsCOMPtr<ztIXBinary> wrapped;
  ZTBinary* buffer = new ZTBinary("abc", 3);
  buffer->AddRef();  // kept to look at after the wrapper took the caller's reference
  ASSERT_EQ(WrapZTObject(buffer, NS_GET_IID(ztIXBinary), getter_VoidRefs(wrapped)), NS_OK);
  ZTBinary* held = nullptr;
  ASSERT_EQ(wrapped->GetZTBinary(&held), NS_OK);
  // The wrapper holds the very object it was given; the getter's added reference is released on
  // the next line.
  EXPECT_EQ(held, buffer);
  held->Release();
  wrapped = nullptr;
  buffer->Release();

  EXPECT_EQ(WrapZTObject(nullptr, NS_GET_IID(ztIXRefCount), getter_VoidRefs(wrapped)),
            NS_ERROR_NULL_POINTER);
  // A class without a component: the platform's status comes back unchanged.
  EXPECT_EQ(WrapZTObject(new Unwrapped(), NS_GET_IID(ztIXRefCount), getter_VoidRefs(wrapped)),
            NS_ERROR_FACTORY_NOT_REGISTERED);
  EXPECT_FALSE(wrapped);

  ZTBinary* unwrapped = nullptr;
  nsCOMPtr<ztIXBinary> empty = Create<ztIXBinary>(ZT_BINARY_CONTRACTID);
  // An emptied component and a null component both make UnwrapZTObject return
  // NS_ERROR_INVALID_ARG.
  empty->SetZTRefCount(nullptr);
  EXPECT_EQ(UnwrapZTObject(empty.get(), &ztIXBinary::GetZTBinary, &unwrapped),
            NS_ERROR_INVALID_ARG);
  EXPECT_EQ(UnwrapZTObject<ztIXBinary>(nullptr, &ztIXBinary::GetZTBinary, &unwrapped),
            NS_ERROR_INVALID_ARG);
}

TEST_F(CoreComponentsTest, WrappingAsksThePlatformAgainOnceItStopsOrStarts) {
  nsCOMPtr<ztIXBinary> wrapped;
  EXPECT_EQ(WrapZTObject(new ZTBinary("a", 1), NS_GET_IID(ztIXBinary), getter_VoidRefs(wrapped)),
            NS_OK);
  wrapped = nullptr;
  // The class's holding constructor, found for the first object, makes none once the platform
  // has stopped.
  ASSERT_EQ(NS_ShutdownXPCOM(nullptr), NS_OK);
  EXPECT_EQ(WrapZTObject(new ZTBinary("b", 1), NS_GET_IID(ztIXBinary), getter_VoidRefs(wrapped)),
            NS_ERROR_NOT_INITIALIZED);
  EXPECT_FALSE(wrapped);
  nsCOMPtr<nsILocalFile> program = ztLocalFile::FromPath(m_program.path());
  ASSERT_EQ(NS_InitXPCOM2(nullptr, program.get()), NS_OK);
  EXPECT_EQ(WrapZTObject(new ZTBinary("c", 1), NS_GET_IID(ztIXBinary), getter_VoidRefs(wrapped)),
            NS_OK);
  EXPECT_TRUE(wrapped);
}

TEST(BridgeMappingTest, EngineCodesCrossInTheLowBits) {
  const struct {
    int code;
    nsresult status;
  } cases[] = {
      {0, NS_OK}, {7, 0x80780007u}, {12, 0x8078000Cu}, {10, 0x8078000Au}, {711, 0x807802C7u}};
  for (const auto& c : cases) EXPECT_EQ(ztMapResult(c.code), c.status) << c.code;
}

}  // namespace
