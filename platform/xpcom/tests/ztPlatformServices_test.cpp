// The platform's own components, reached by contract ID as any component is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsILocalFile.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsIPrefBranch.h"
#include "platform/xpcom/nsIPrefService.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"
#include "testing/ztTempDir.h"

namespace {

// Returns the file's native path as a std::string so it can be compared with the temporary paths.
std::string PathOf(nsIFile* file) {
  nsCString path;
  EXPECT_EQ(file->GetNativePath(path), NS_OK);
  return path.get();
}

// Gets the shared service for a contract. A failure is recorded with the contract named, and the
// pointer comes back empty.
template <class T>
nsCOMPtr<T> Service(const char* contract) {
  nsCOMPtr<T> service;
  EXPECT_EQ(ztGetService(contract, NS_GET_IID(T), getter_VoidRefs(service)), NS_OK) << contract;
  return service;
}

class PlatformServicesTest : public testing::Test {
 protected:
  // The data home points at a temporary directory and ZT_PROFILE is cleared, so the profile lands
  // under m_data. The temporary m_bin is handed to the platform as the program directory.
  void SetUp() override {
    setenv("XDG_DATA_HOME", m_data.path().c_str(), 1);
    unsetenv("ZT_PROFILE");
    m_program = ztLocalFile::FromPath(m_bin.path());
    ASSERT_EQ(NS_InitXPCOM2(nullptr, m_program.get()), NS_OK);
  }
  void TearDown() override { NS_ShutdownXPCOM(nullptr); }

  // Each test gets its own two temporary directories.
  ztTempDir m_bin, m_data;
  nsCOMPtr<nsILocalFile> m_program;
};

TEST_F(PlatformServicesTest, DirectoryServiceAnswersProgramAndProfileDirectories) {
  auto directories = Service<nsIProperties>(ZT_DIRECTORY_SERVICE_CONTRACTID);
  nsCOMPtr<nsIFile> dir;
  ASSERT_EQ(directories->Get("CurProcD", NS_GET_IID(nsIFile), getter_VoidRefs(dir)), NS_OK);
  EXPECT_EQ(PathOf(dir.get()), m_bin.path());
  // The answer is a copy: changing it changes nothing for the next caller.
  ASSERT_EQ(dir->AppendNative(nsCString("sub")), NS_OK);
  ASSERT_EQ(directories->Get("CurProcD", NS_GET_IID(nsIFile), getter_VoidRefs(dir)), NS_OK);
  EXPECT_EQ(PathOf(dir.get()), m_bin.path());

  // The profile directory follows from the data home as data + /ztreader/profiles/default, and it
  // exists as a directory once asked for.
  ASSERT_EQ(directories->Get("ProfD", NS_GET_IID(nsIFile), getter_VoidRefs(dir)), NS_OK);
  EXPECT_EQ(PathOf(dir.get()), m_data.path() + "/ztreader/profiles/default");
  PRBool isDir = PR_FALSE;
  EXPECT_EQ(dir->IsDirectory(&isDir), NS_OK);
  EXPECT_TRUE(isDir);
  // An unknown key fails and leaves the out pointer empty.
  EXPECT_EQ(directories->Get("NoSuchKey", NS_GET_IID(nsIFile), getter_VoidRefs(dir)),
            NS_ERROR_FAILURE);
  EXPECT_FALSE(dir);
}

TEST_F(PlatformServicesTest, LocalFilesRefuseRelativePathsAndEscapingNames) {
  nsCOMPtr<nsILocalFile> file;
  ASSERT_EQ(
      ztCreateInstance(ZT_LOCAL_FILE_CONTRACTID, NS_GET_IID(nsILocalFile), getter_VoidRefs(file)),
      NS_OK);
  // Only absolute paths are accepted.
  EXPECT_EQ(file->InitWithNativePath(nsCString("relative/path")), NS_ERROR_FILE_UNRECOGNIZED_PATH);
  // A trailing slash is accepted, and the parent checked below comes back without it.
  ASSERT_EQ(file->InitWithNativePath(nsCString((m_bin.path() + "/").c_str())), NS_OK);
  // Names that would climb up, stay put, reach into a subdirectory or be empty are each refused,
  // so an appended name stays exactly one level below.
  for (const char* bad : {"..", ".", "a/b", ""}) {
    EXPECT_EQ(file->AppendNative(nsCString(bad)), NS_ERROR_FILE_UNRECOGNIZED_PATH) << bad;
  }
  ASSERT_EQ(file->AppendNative(nsCString("made")), NS_OK);
  EXPECT_EQ(PathOf(file.get()), m_bin.File("made"));
  // Creating succeeds once; a second Create on the same path reports that the file exists.
  ASSERT_EQ(file->Create(ztLocalFile::NORMAL_FILE_TYPE, 0644), NS_OK);
  EXPECT_EQ(file->Create(ztLocalFile::NORMAL_FILE_TYPE, 0644), NS_ERROR_FILE_ALREADY_EXISTS);
  nsCOMPtr<nsIFile> parent;
  ASSERT_EQ(file->GetParent(getter_AddRefs(parent)), NS_OK);
  EXPECT_EQ(PathOf(parent.get()), m_bin.path());
  ASSERT_EQ(file->Remove(PR_FALSE), NS_OK);
  PRBool exists = PR_TRUE;
  EXPECT_EQ(file->Exists(&exists), NS_OK);
  EXPECT_FALSE(exists);
}

// Values of three types are set, written to the profile's prefs.json, cleared from memory and read
// back.
TEST_F(PlatformServicesTest, PreferencesAreSavedAtomicallyAndReadBack) {
  auto prefs = Service<nsIPrefBranch>(ZT_PREF_SERVICE_CONTRACTID);
  ASSERT_EQ(prefs->SetBoolPref("reader.sound", PR_TRUE), NS_OK);
  ASSERT_EQ(prefs->SetIntPref("reader.size", -12), NS_OK);
  ASSERT_EQ(prefs->SetCharPref("reader.font", "S\xC3\xA9rif"), NS_OK);
  PRInt32 number = 0;
  EXPECT_EQ(prefs->GetIntPref("reader.font", &number), NS_ERROR_UNEXPECTED);  // wrong type
  // A missing pref reports the same failure as one of another type.
  EXPECT_EQ(prefs->GetIntPref("absent", &number), NS_ERROR_UNEXPECTED);
  nsCOMPtr<nsIPrefService> service;
  // The branch object also serves nsIPrefService, reached by QueryFrom on the same object.
  ASSERT_EQ(service.QueryFrom(prefs.get()), NS_OK);
  // A null file means the profile's own prefs.json, the same file checked just after.
  ASSERT_EQ(service->SavePrefFile(nullptr), NS_OK);
  const std::string file = m_data.path() + "/ztreader/profiles/default/prefs.json";
  // The saved text holds the pref as a JSON key with its value.
  EXPECT_NE(ztReadFile(file).find("\"reader.size\": -12"), std::string::npos);

  // Reset empties memory first, so the values that follow can only have come from the file,
  // including the UTF-8 font name.
  ASSERT_EQ(service->ResetUserPrefs(), NS_OK);
  ASSERT_EQ(service->ReadUserPrefs(nullptr), NS_OK);
  char* text = nullptr;
  ASSERT_EQ(prefs->GetCharPref("reader.font", &text), NS_OK);
  EXPECT_STREQ(text, "S\xC3\xA9rif");
  // GetCharPref hands back a copy that the caller frees with NS_Free.
  NS_Free(text);
  ASSERT_EQ(prefs->GetIntPref("reader.size", &number), NS_OK);
  EXPECT_EQ(number, -12);

  // A damaged file is reported and changes nothing, on disk or in memory.
  ztTempDir other;
  // The text is cut off inside the object, so it cannot parse.
  other.Write("prefs.json", "{\"reader.size\": ");
  nsCOMPtr<nsIFile> damaged = ztLocalFile::FromPath(other.File("prefs.json")).get();
  EXPECT_EQ(service->ReadUserPrefs(damaged.get()), NS_ERROR_FAILURE);
  // So is what is no plain file, which would never end or not fit.
  nsCOMPtr<nsIFile> endless = ztLocalFile::FromPath("/dev/zero").get();
  EXPECT_EQ(service->ReadUserPrefs(endless.get()), NS_ERROR_FAILURE);
  // Neither of the failed reads changed the value in memory.
  ASSERT_EQ(prefs->GetIntPref("reader.size", &number), NS_OK);
  EXPECT_EQ(number, -12);
  // Saving into a directory that does not exist fails.
  nsCOMPtr<nsIFile> nowhere = ztLocalFile::FromPath(other.File("missing/prefs.json")).get();
  EXPECT_EQ(service->SavePrefFile(nowhere.get()), NS_ERROR_FAILURE);
}

// The reference is dropped before shutdown, and shutdown writes the changed pref to the default
// prefs.json on its own. The platform is then started again because TearDown shuts it down once
// more.
TEST_F(PlatformServicesTest, ChangedPreferencesAreSavedAtShutdown) {
  auto prefs = Service<nsIPrefBranch>(ZT_PREF_SERVICE_CONTRACTID);
  ASSERT_EQ(prefs->SetIntPref("reader.size", 3), NS_OK);
  prefs = nullptr;
  ASSERT_EQ(NS_ShutdownXPCOM(nullptr), NS_OK);
  EXPECT_NE(ztReadFile(m_data.path() + "/ztreader/profiles/default/prefs.json")
                .find("\"reader.size\": 3"),
            std::string::npos);
  ASSERT_EQ(NS_InitXPCOM2(nullptr, m_program.get()), NS_OK);  // for TearDown
}

// Appends name:topic to a shared log for each notification, so a test can check who was told what,
// and in which order.
class Recorder final : public ztSupports<nsIObserver> {
 public:
  Recorder(std::vector<std::string>* log, std::string name) : m_log(log), m_name(name) {}
  nsresult Observe(nsISupports*, const char* topic, const PRUnichar*) override {
    m_log->push_back(m_name + ":" + topic);
    return NS_OK;
  }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

// b is added before a for topic t, so notifications follow the order of adding. The subscription
// of a to u is never triggered, and removing b a second time fails. The second round reaches only
// a.
TEST_F(PlatformServicesTest, ObserversAreToldInOrderOfTheirTopicOnly) {
  auto observers = Service<nsIObserverService>(ZT_OBSERVER_SERVICE_CONTRACTID);
  std::vector<std::string> log;
  nsCOMPtr<nsIObserver> a = new Recorder(&log, "a"), b = new Recorder(&log, "b");
  ASSERT_EQ(observers->AddObserver(b.get(), "t", PR_FALSE), NS_OK);
  ASSERT_EQ(observers->AddObserver(a.get(), "t", PR_FALSE), NS_OK);
  ASSERT_EQ(observers->AddObserver(a.get(), "u", PR_FALSE), NS_OK);
  ASSERT_EQ(observers->NotifyObservers(nullptr, "t", nullptr), NS_OK);
  ASSERT_EQ(observers->RemoveObserver(b.get(), "t"), NS_OK);
  EXPECT_EQ(observers->RemoveObserver(b.get(), "t"), NS_ERROR_FAILURE);
  ASSERT_EQ(observers->NotifyObservers(nullptr, "t", nullptr), NS_OK);
  EXPECT_EQ(log, (std::vector<std::string>{"b:t", "a:t", "a:t"}));
  // A null observer is refused.
  EXPECT_EQ(observers->AddObserver(nullptr, "t", PR_FALSE), NS_ERROR_INVALID_ARG);
}

}  // namespace
