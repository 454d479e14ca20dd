/*
 * Brings the platform up for each test over a temporary program directory whose ztcomponents links
 * to the build tree's engine modules, shuts it down afterwards, and checks that a component is
 * described as a zt component and refuses to be aggregated.
 */
#include "bridge/tests/ztBridgeTesting.h"

#include <stdlib.h>
#include <unistd.h>

#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztLocalFile.h"

void ztBridgeTest::SetUp() {
  // The engine finds its modules here until a factory component prepares the environment.
  setenv("ZT_COM_PATH", ZT_BINARY_DIR "/ztcomponents", 1);
  // symlink returns nonzero on any failure, which ends the set-up before the platform starts.
  ASSERT_EQ(symlink(ZT_BINARY_DIR "/ztcomponents", m_program.File("ztcomponents").c_str()), 0);
  nsCOMPtr<nsILocalFile> program = ztLocalFile::FromPath(m_program.path());
  ASSERT_EQ(NS_InitXPCOM2(nullptr, program.get()), NS_OK);
}

void ztBridgeTest::TearDown() {
  NS_ShutdownXPCOM(nullptr);
}

void ztBridgeTest::ExpectComponentRow(const char* contract) {
  nsCOMPtr<nsIClassInfo> info = Create<nsIClassInfo>(contract);
  ASSERT_TRUE(info) << contract;
  char* description = nullptr;
  ASSERT_EQ(info->GetClassDescription(&description), NS_OK);
  const std::string text = description;
  NS_Free(description);
  EXPECT_EQ(text.substr(0, 8), " **** zt") << text;
  EXPECT_EQ(text.substr(text.size() - 15), " Component ****") << text;
  nsCOMPtr<nsISupports> inner;
  nsCOMPtr<nsIComponentManager> manager;
  ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(manager)), NS_OK);
  // Passing info as the outer object asks for aggregation; the answer must be
  // NS_ERROR_NO_AGGREGATION, with inner left null.
  EXPECT_EQ(manager->CreateInstanceByContractID(contract, info.get(), NS_GET_IID(nsISupports),
                                                getter_VoidRefs(inner)),
            NS_ERROR_NO_AGGREGATION)
      << contract;
  EXPECT_FALSE(inner);
}
