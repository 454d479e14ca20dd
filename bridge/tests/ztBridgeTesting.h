// A running platform for the bridge's tests: a program directory of its own (with the engine
// modules of the build tree as its "ztcomponents") and the bridge libraries of the build
// tree's components directory, loaded as the platform loads them.
#ifndef BRIDGE_TESTS_ZTBRIDGETESTING_H_
#define BRIDGE_TESTS_ZTBRIDGETESTING_H_

#include <gtest/gtest.h>

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsXPCOM.h"
#include "testing/ztTempDir.h"

class ztBridgeTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new component of contract as interface T.
  template <class T>
  nsCOMPtr<T> Create(const char* contract) {
    nsCOMPtr<T> made;
    EXPECT_EQ(ztCreateInstance(contract, NS_GET_IID(T), getter_VoidRefs(made)), NS_OK) << contract;
    return made;
  }

  // The component of contract is made, describes its class as " **** zt... Component ****"
  // and refuses to be aggregated.
  void ExpectComponentRow(const char* contract);

  // The program directory ("CurProcD").
  ztTempDir m_program;
};

#endif  // BRIDGE_TESTS_ZTBRIDGETESTING_H_
