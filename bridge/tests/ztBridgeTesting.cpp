#include "bridge/tests/ztBridgeTesting.h"

#include <stdlib.h>
#include <unistd.h>

#include "platform/xpcom/ztLocalFile.h"

void ztBridgeTest::SetUp() {
  // The engine finds its modules here until a factory component prepares the environment.
  setenv("ZT_COM_PATH", ZT_BINARY_DIR "/ztcomponents", 1);
  ASSERT_EQ(symlink(ZT_BINARY_DIR "/ztcomponents", m_program.File("ztcomponents").c_str()), 0);
  nsCOMPtr<nsILocalFile> program = ztLocalFile::FromPath(m_program.path());
  ASSERT_EQ(NS_InitXPCOM2(nullptr, program.get()), NS_OK);
}

void ztBridgeTest::TearDown() {
  NS_ShutdownXPCOM(nullptr);
}
