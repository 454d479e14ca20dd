// The platform loads the test libraries of ZT_XPCOM_COMPONENT_PATH (see CMakeLists.txt).
#include "platform/xpcom/ztComponentManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "testing/ztTempDir.h"

namespace {

// The class ID of the Counter row in the test library.
const nsCID kCounterCID = {
    0x1d9a4c3e, 0x2b7f, 0x4e10, {0x9a, 0x55, 0x31, 0x0c, 0x8e, 0x6d, 0x72, 0x01}};

class ComponentManagerTest : public testing::Test {
 protected:
  // Each test starts a whole platform; stderr is captured around NS_InitXPCOM2 so that tests can
  // search the loading log kept in m_log.
  void SetUp() override {
    // Set before init because the recording service reads the variable each time it writes, and
    // the file lives in this test's temporary directory.
    setenv("ZT_TEST_RECORD_FILE", m_dir.File("record").c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(NS_InitXPCOM2(getter_AddRefs(m_services), nullptr), NS_OK);
    m_log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(m_components)), NS_OK);
  }
  void TearDown() override {
    // The component manager reference goes before shutdown; a test that shuts down by itself
    // leaves m_services empty through forget(), so shutdown is not repeated here.
    m_components = nullptr;
    if (m_services) NS_ShutdownXPCOM(m_services.forget());
  }

  ztTempDir m_dir;
  std::string m_log;
  nsCOMPtr<nsIServiceManager> m_services;
  nsCOMPtr<nsIComponentManager> m_components;
};

TEST_F(ComponentManagerTest, SkipsALibraryWithoutNSGetModuleWithALogLine) {
  // The match depends on the library file being named libzttest_xpcom_plain.so.
  EXPECT_NE(m_log.find("libzttest_xpcom_plain.so' has no NSGetModule: skipped"), std::string::npos)
      << m_log;
  EXPECT_EQ(NS_InitXPCOM2(nullptr, nullptr), NS_ERROR_ALREADY_INITIALIZED);
}

TEST_F(ComponentManagerTest, SkipsAFileThatIsNoLibraryWithALogLine) {
  ztTempDir dir;
  dir.Write("broken.so", "not a shared library");
  // A separate manager, outside the running platform, loads directories on its own; the explicit
  // AddRef and Release keep it alive for the length of the test.
  auto* manager = new ztComponentManager();
  manager->AddRef();
  testing::internal::CaptureStderr();
  // A file that will not load and a directory that cannot be read each produce only a log line.
  manager->LoadDirectory(dir.path());
  manager->LoadDirectory(dir.File("missing"));
  const std::string log = testing::internal::GetCapturedStderr();
  manager->Release();
  EXPECT_NE(log.find("cannot load '" + dir.File("broken.so") + "'"), std::string::npos) << log;
  EXPECT_NE(log.find("cannot read '" + dir.File("missing") + "'"), std::string::npos) << log;
}

TEST_F(ComponentManagerTest, CreatesByContractIDAndByCID) {
  nsCOMPtr<nsIObserver> a, b;
  ASSERT_EQ(m_components->CreateInstanceByContractID("@test/observer;1", nullptr,
                                                     NS_GET_IID(nsIObserver), getter_VoidRefs(a)),
            NS_OK);
  ASSERT_EQ(m_components->CreateInstance(kCounterCID, nullptr, NS_GET_IID(nsIObserver),
                                         getter_VoidRefs(b)),
            NS_OK);
  // Each call to the factory makes a new Counter, so the two pointers differ.
  EXPECT_NE(a.get(), b.get());

  nsCOMPtr<nsISupports> none;
  EXPECT_EQ(m_components->CreateInstanceByContractID(
                "@test/absent;1", nullptr, NS_GET_IID(nsISupports), getter_VoidRefs(none)),
            NS_ERROR_FACTORY_NOT_REGISTERED);
  // Construct refuses any outer object before it makes anything.
  EXPECT_EQ(m_components->CreateInstanceByContractID(
                "@test/observer;1", a.get(), NS_GET_IID(nsISupports), getter_VoidRefs(none)),
            NS_ERROR_NO_AGGREGATION);
  // Counter itself does not answer nsIClassInfo; only its factory does, as the next test shows.
  // The check on none confirms that each failure left the out-pointer null.
  EXPECT_EQ(m_components->CreateInstance(kCounterCID, nullptr, NS_GET_IID(nsIClassInfo),
                                         getter_VoidRefs(none)),
            NS_NOINTERFACE);
  EXPECT_FALSE(none);
}

TEST_F(ComponentManagerTest, TheFactoryIsTheClassInfoOfItsRow) {
  nsCOMPtr<nsIClassInfo> info;
  // The class object answers nsIClassInfo built from its row: interfaces from CounterInterfaces,
  // and contract ID and class ID from the row; each out-value is freed with NS_Free.
  ASSERT_EQ(m_components->GetClassObjectByContractID("@test/observer;1", NS_GET_IID(nsIClassInfo),
                                                     getter_VoidRefs(info)),
            NS_OK);
  PRUint32 count = 0;
  nsIID** iids = nullptr;
  ASSERT_EQ(info->GetInterfaces(&count, &iids), NS_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_TRUE(iids[0]->Equals(NS_GET_IID(nsIObserver)));
  NS_Free(iids[0]);
  NS_Free(iids);
  char* contract = nullptr;
  ASSERT_EQ(info->GetContractID(&contract), NS_OK);
  EXPECT_STREQ(contract, "@test/observer;1");
  NS_Free(contract);
  nsCID* cid = nullptr;
  ASSERT_EQ(info->GetClassID(&cid), NS_OK);
  EXPECT_TRUE(cid->Equals(kCounterCID));
  NS_Free(cid);
}

TEST_F(ComponentManagerTest, ServicesAreMadeOnceAndReleasedAfterTheShutdownNotice) {
  PRBool made = PR_TRUE;
  // made starts true so that the check passes only when the call writes false.
  ASSERT_EQ(m_services->IsServiceInstantiatedByContractID("@test/recording-service;1",
                                                          NS_GET_IID(nsISupports), &made),
            NS_OK);
  EXPECT_FALSE(made);
  nsCOMPtr<nsIObserver> first, second;
  ASSERT_EQ(m_services->GetServiceByContractID("@test/recording-service;1", NS_GET_IID(nsIObserver),
                                               getter_VoidRefs(first)),
            NS_OK);
  ASSERT_EQ(m_services->GetServiceByContractID("@test/recording-service;1", NS_GET_IID(nsIObserver),
                                               getter_VoidRefs(second)),
            NS_OK);
  // A service is made on the first request and reused afterwards, so both pointers refer to one
  // object.
  EXPECT_EQ(first.get(), second.get());
  first = nullptr;
  second = nullptr;
  // Dropping the test's references does not release the service, because something else still
  // holds it; the record is still empty.
  EXPECT_EQ(ztReadFile(m_dir.File("record")), "");
  m_components = nullptr;
  // Shutdown sends the xpcom-shutdown notice first and only then releases the service, so the two
  // record lines appear in that order.
  ASSERT_EQ(NS_ShutdownXPCOM(m_services.forget()), NS_OK);
  EXPECT_EQ(ztReadFile(m_dir.File("record")), "observed xpcom-shutdown\nreleased\n");
  EXPECT_EQ(NS_ShutdownXPCOM(nullptr), NS_ERROR_NOT_INITIALIZED);
  nsCOMPtr<nsIComponentManager> gone;
  EXPECT_EQ(NS_GetComponentManager(getter_AddRefs(gone)), NS_ERROR_NOT_INITIALIZED);
}

// A holding constructor that answers the object it is given.
nsresult HoldAsIs(void* object, const nsIID&, void** result) {
  *result = object;
  return NS_OK;
}

// As the row's registration callback, this registers the holding constructor while the module
// registers the class, the only time the manager accepts one.
nsresult RegisterHoldAsIs(nsIComponentManager* manager, nsIFile*, const char*, const char*,
                          const nsModuleComponentInfo* row) {
  return ztRegisterHoldingConstructor(manager, row->mCID, &HoldAsIs);
}

nsModuleInfo ModuleOf(const nsModuleComponentInfo* row) {
  // Wraps one row in a module descriptor of the current version.
  return {NS_MODULEINFO_VERSION, "holding", row, 1, nullptr, nullptr};
}

TEST(HoldingConstructorTest, IsRegisteredByItsClassesModuleAndDroppedWithTheClass) {
  nsIClassInfo* info = nullptr;
  // Both rows use kCounterCID, so registering the second module replaces the first one's class.
  const nsModuleComponentInfo holding = {"holding",         kCounterCID, nullptr, nullptr,
                                         &RegisterHoldAsIs, nullptr,     nullptr, nullptr,
                                         nullptr,           &info,       0};
  const nsModuleComponentInfo plain = {"plain", kCounterCID, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr,     nullptr, nullptr, 0};
  const nsModuleInfo holdingInfo = ModuleOf(&holding);
  const nsModuleInfo plainInfo = ModuleOf(&plain);
  nsCOMPtr<nsIModule> holdingModule, plainModule;
  ASSERT_EQ(NS_NewGenericModule2(&holdingInfo, getter_AddRefs(holdingModule)), NS_OK);
  ASSERT_EQ(NS_NewGenericModule2(&plainInfo, getter_AddRefs(plainModule)), NS_OK);
  auto* manager = new ztComponentManager();
  manager->AddRef();
  EXPECT_EQ(manager->HoldingConstructorOf(kCounterCID), nullptr);
  // Every change of an answer changes the version that callers keep answers with.
  PRUint32 version = ztHoldingConstructorsVersion();
  ASSERT_EQ(manager->RegisterModule(holdingModule.get(), nullptr), NS_OK);
  EXPECT_EQ(manager->HoldingConstructorOf(kCounterCID), &HoldAsIs);
  EXPECT_NE(ztHoldingConstructorsVersion(), version);
  version = ztHoldingConstructorsVersion();
  // Its instances answer the class information, which the class's factory gives.
  EXPECT_NE(info, nullptr);
  // Only during the registration of the class's module, and only with the platform's manager.
  EXPECT_EQ(manager->RegisterHoldingConstructor(kCounterCID, &HoldAsIs), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(ztRegisterHoldingConstructor(nullptr, kCounterCID, &HoldAsIs), NS_ERROR_INVALID_ARG);
  // Another module registering the class takes it over without one.
  ASSERT_EQ(manager->RegisterModule(plainModule.get(), nullptr), NS_OK);
  EXPECT_EQ(manager->HoldingConstructorOf(kCounterCID), nullptr);
  EXPECT_NE(ztHoldingConstructorsVersion(), version);
  version = ztHoldingConstructorsVersion();
  // Releasing the manager drops its holding constructors, which also changes the version.
  manager->Release();
  EXPECT_NE(ztHoldingConstructorsVersion(), version);
  // Without a running platform there is none.
  EXPECT_EQ(ztHoldingConstructorOf(kCounterCID), nullptr);
}

TEST(GenericModuleTest, RefusesAnotherDescriptorVersion) {
  // Any version other than NS_MODULEINFO_VERSION is refused, as is a null descriptor, and module
  // stays null.
  nsModuleInfo info = {0x14000, "old", nullptr, 0, nullptr, nullptr};
  nsCOMPtr<nsIModule> module;
  EXPECT_EQ(NS_NewGenericModule2(&info, getter_AddRefs(module)), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(NS_NewGenericModule2(nullptr, getter_AddRefs(module)), NS_ERROR_INVALID_ARG);
  EXPECT_FALSE(module);
}

}  // namespace
