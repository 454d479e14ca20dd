// A running platform for one test, and components made by contract ID.
#ifndef PLATFORM_XPCOM_TESTS_ZTPLATFORMTEST_H_
#define PLATFORM_XPCOM_TESTS_ZTPLATFORMTEST_H_

#include <gtest/gtest.h>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsXPCOM.h"

class ztPlatformTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(NS_InitXPCOM2(nullptr, nullptr), NS_OK); }
  void TearDown() override { NS_ShutdownXPCOM(nullptr); }

  template <class T>
  nsCOMPtr<T> Create(const char* contract) {
    nsCOMPtr<T> made;
    EXPECT_EQ(ztCreateInstance(contract, NS_GET_IID(T), getter_VoidRefs(made)), NS_OK);
    return made;
  }
};

#endif  // PLATFORM_XPCOM_TESTS_ZTPLATFORMTEST_H_
