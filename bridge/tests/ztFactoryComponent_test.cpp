// The factory service of libztcorefactoryxpcom and the environment its construction prepares.
#include <gtest/gtest.h>
#include <prmem.h>

#include <string>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/nsMemory.h"

namespace {

class FactoryComponentTest : public ztBridgeTest {
 protected:
  // Copies the string GetValue hands back, then frees it; a null value reads as the empty string.
  std::string Value(ztIXFactory* factory, const char* name) {
    char* value = nullptr;
    EXPECT_EQ(factory->GetValue(name, &value), NS_OK);
    std::string text = value ? value : "";
    NS_Free(value);
    return text;
  }
};

TEST_F(FactoryComponentTest, ConstructionPutsTheProgramDirectoryInFrontOfThePaths) {
  nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
  ASSERT_EQ(factory->SetValue("PATH", "/elsewhere"), NS_OK);
  const std::string dir = m_program.path();
  // PATH was set to /elsewhere through the first instance, so this second construction shows one
  // program directory before it, separated by a semicolon.
  nsCOMPtr<ztIXFactory> second = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
  // Each construction prepends again; the directory never glues onto the next entry.
  EXPECT_EQ(Value(second.get(), "PATH"), dir + ";/elsewhere");
  // ZT_COM_PATH was not reset between the two constructions, so it holds the program directory's
  // ztcomponents from each of them.
  EXPECT_EQ(Value(second.get(), "ZT_COM_PATH"), dir + "/ztcomponents;" + dir + "/ztcomponents");
  EXPECT_EQ(second->CheckFactory(), NS_OK);
  PRInt32 has = 0;
  ASSERT_EQ(second->HasComponent("simplifier:unicode:", &has), NS_OK);
  EXPECT_TRUE(has);
}

TEST_F(FactoryComponentTest, TheFirstLineOfTheDataPathFileGoesFirst) {
  // A CRLF ends the first line, an empty first line still leaves its semicolon, and a
  // 2000-character line is cut to 1023 characters.
  const struct {
    std::string file;
    std::string pathStart;
  } cases[] = {
      {"/data/disc\r\nsecond line\n", "/data/disc;" + m_program.path()},
      {"\nsecond line\n", ";" + m_program.path()},
      {std::string(2000, 'd') + "\n", std::string(1023, 'd') + ";" + m_program.path()},
  };
  for (const auto& c : cases) {
    m_program.Write("datapath.cfg", c.file);
    nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
    ASSERT_TRUE(factory);
    // compare returns 0 only when PATH begins with the expected start.
    ASSERT_EQ(Value(factory.get(), "PATH").compare(0, c.pathStart.size(), c.pathStart), 0)
        << Value(factory.get(), "PATH");
    // PATH is emptied after each case so that the next construction prepends to nothing left from
    // this one.
    ASSERT_EQ(factory->SetValue("PATH", ""), NS_OK);
  }
}

TEST_F(FactoryComponentTest, CreatesWrappedObjectsAndMapsEngineCodes) {
  nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
  nsCOMPtr<ztIXRefCount> object;
  ASSERT_EQ(factory->CreateInstance("simplifier:unicode:uni_case", getter_AddRefs(object)), NS_OK);
  nsCOMPtr<ztIXStringSimplifier> simplifier;
  EXPECT_EQ(simplifier.QueryFrom(object.get()), NS_OK);
  // getter_AddRefs empties object of the simplifier before the call, and the failed creation
  // leaves it empty.
  EXPECT_EQ(factory->CreateInstance("nosuch:thing", getter_AddRefs(object)), 0x8078000Bu);
  EXPECT_FALSE(object);
  EXPECT_EQ(factory->CreateInstance("nocolon", nullptr), NS_ERROR_INVALID_ARG);
}

TEST_F(FactoryComponentTest, AddDiskOrFindFileFindsAFileAlongThePath) {
  nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
  // Construction put the program directory on PATH, so present.cfg is found there; absent.cfg
  // fails with the same engine code as the unknown volume.
  m_program.Write("present.cfg", "x");
  EXPECT_EQ(factory->AddDisk("NO_SUCH_VOLUME", 0), 0x8078000Bu);
  EXPECT_EQ(factory->AddDiskOrFindFile("present.cfg", 0), NS_OK);
  EXPECT_EQ(factory->AddDiskOrFindFile("absent.cfg", 0), 0x8078000Bu);
}

TEST_F(FactoryComponentTest, ValuesAndTheLog) {
  nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
  ASSERT_EQ(factory->SetValue("ZT_TEST", "one"), NS_OK);
  EXPECT_EQ(Value(factory.get(), "ZT_TEST"), "one");
  EXPECT_EQ(factory->GetValue("ZT_TEST", nullptr), NS_ERROR_INVALID_ARG);
  ASSERT_EQ(factory->ClearLog(), NS_OK);
  nsCOMPtr<ztIXRefCount> object;
  // The result is not checked: only the log entry naming nosuch matters, and ClearLog before it
  // makes this call the log's only source.
  factory->CreateInstance("nosuch:thing", getter_AddRefs(object));
  char* log = nullptr;
  ASSERT_EQ(factory->GetLog(&log), NS_OK);
  ASSERT_NE(log, nullptr);
  EXPECT_NE(std::string(log).find("nosuch"), std::string::npos) << log;
  NS_Free(log);
}

}  // namespace
