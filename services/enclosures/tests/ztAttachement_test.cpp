// The attachment service loaded from the components directory, on real files in a profile of
// the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/common/ztServiceContracts.h"
#include "services/enclosures/ztIAttachement.h"

namespace {

// Fixture that points the directory service's profile directory at a fresh temporary directory, so
// the service's default store is created there.
class AttachementTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    nsCOMPtr<nsIProperties> directories;
    ASSERT_EQ(ztGetService(ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties),
                           getter_VoidRefs(directories)),
              NS_OK);
    nsCOMPtr<nsILocalFile> profile = ztLocalFile::FromPath(m_profile.path());
    ASSERT_EQ(directories->Set(NS_APP_USER_PROFILE_50_DIR, profile.get()), NS_OK);
  }

  nsCOMPtr<ztIAttachement> NewService() {
    return Create<ztIAttachement>(ZT_ATTACHEMENT_CONTRACTID);
  }
  // Reads the default store file straight from disk.
  std::string Store() const { return ztReadFile(m_profile.File("attachement.txt")); }

  // Copies the items for key, then frees each returned string and the array with NS_Free, as the
  // owner of the out-parameter must.
  static std::vector<std::string> Items(ztIAttachement* service, const char* key) {
    PRUint32 count = 0;
    char** items = nullptr;
    EXPECT_EQ(service->GetItems(key, &count, &items), NS_OK);
    std::vector<std::string> result(items, items + count);
    for (PRUint32 i = 0; i < count; ++i) NS_Free(items[i]);
    NS_Free(items);
    return result;
  }

  ztTempDir m_profile;
};

// Add on an existing key appends after "|", while Set stores "c|d" as a single value; keys are
// written in byte order, so "entry 12" comes first.
TEST_F(AttachementTest, ItemsAreStoredInTheProfileAndLoadedAgain) {
  nsCOMPtr<ztIAttachement> service = NewService();
  ASSERT_EQ(service->Add("entry 12", "a"), NS_OK);
  ASSERT_EQ(service->Add("entry 12", "b"), NS_OK);
  ASSERT_EQ(service->Set("voil\xC3\xA0", "c|d"), NS_OK);
  EXPECT_EQ(Store(), "entry 12=a|b\nvoil\xC3\xA0=c|d\n");
  EXPECT_EQ(Items(service.get(), "entry 12"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Items(service.get(), "absent").empty());

  // Setting an empty value removes the key, and the saved file loses its line.
  ASSERT_EQ(service->Set("entry 12", ""), NS_OK);
  EXPECT_EQ(Store(), "voil\xC3\xA0=c|d\n");

  // A second object from NewService reads the saved file back.
  nsCOMPtr<ztIAttachement> again = NewService();
  char* value = nullptr;
  ASSERT_EQ(again->Get("voil\xC3\xA0", &value), NS_OK);
  EXPECT_STREQ(value, "c|d");
  NS_Free(value);
  PRUint32 count = 0;
  char** keys = nullptr;
  ASSERT_EQ(again->GetKeys(&count, &keys), NS_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_STREQ(keys[0], "voil\xC3\xA0");
  NS_Free(keys[0]);
  NS_Free(keys);
  // The saves leave nothing but the store in the profile.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_profile.path())) {
    names.push_back(entry.path().filename().string());
  }
  // Any file the saves used on the way must be gone.
  EXPECT_EQ(names, std::vector<std::string>{"attachement.txt"});
}

TEST_F(AttachementTest, LoadingStopsAtTheFirstEmptyLineAndSkipsLinesWithoutEquals) {
  // The CR before the first newline is dropped, giving k = "x|y"; the line without "=" is skipped;
  // k2's value is everything after its first "=", giving the single item "a=b"; the empty line
  // ends loading, so "lost" is never read.
  m_profile.Write("attachement.txt", "k=x|y\r\nno equals here\nk2=a=b\n\nlost=1\n");
  nsCOMPtr<ztIAttachement> service = NewService();
  EXPECT_EQ(Items(service.get(), "k"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Items(service.get(), "k2"), (std::vector<std::string>{"a=b"}));
  EXPECT_TRUE(Items(service.get(), "lost").empty());
  PRBool autoSave = PR_FALSE;
  ASSERT_EQ(service->GetAutoSave(&autoSave), NS_OK);
  // The read succeeded, so auto-save is on.
  EXPECT_TRUE(autoSave);
}

TEST_F(AttachementTest, AMissingStoreGivesAnEmptyStoreAndNoFileUntilAChange) {
  nsCOMPtr<ztIAttachement> service = NewService();
  // count starts at 7 to show that GetKeys clears it.
  PRUint32 count = 7;
  char** keys = nullptr;
  ASSERT_EQ(service->GetKeys(&count, &keys), NS_OK);
  EXPECT_EQ(count, 0u);
  nsCOMPtr<nsIFile> file;
  // GetFile names the default file, but reading alone creates nothing.
  ASSERT_EQ(service->GetFile(getter_AddRefs(file)), NS_OK);
  PRBool exists = PR_TRUE;
  ASSERT_EQ(file->Exists(&exists), NS_OK);
  EXPECT_FALSE(exists);
}

TEST_F(AttachementTest, KeysAndItemsThatWouldBreakTheFileAreRefused) {
  nsCOMPtr<ztIAttachement> service = NewService();
  ASSERT_EQ(service->Add("k", "kept"), NS_OK);
  const struct {
    const char* key;
    const char* item;
  } cases[] = {{"a=b", "x"}, {"a\nb", "x"}, {"a\rb", "x"}, {"k", "x\ny"}, {"k", "x\r"}};
  for (const auto& c : cases) {
    EXPECT_EQ(service->Add(c.key, c.item), NS_ERROR_INVALID_ARG) << c.key << " " << c.item;
    EXPECT_EQ(service->Set(c.key, c.item), NS_ERROR_INVALID_ARG) << c.key << " " << c.item;
  }
  EXPECT_EQ(service->Add(nullptr, "x"), NS_ERROR_NULL_POINTER);
  // None of the refused calls reached the file.
  EXPECT_EQ(Store(), "k=kept\n");
}

TEST_F(AttachementTest, AStoreThatCannotBeReadIsNeverOverwritten) {
  // A directory in place of the store: it exists but cannot be read as a file.
  ASSERT_EQ(mkdir(m_profile.File("attachement.txt").c_str(), 0755), 0);
  m_profile.Write("attachement.txt/inside", "precious");
  nsCOMPtr<ztIAttachement> service = NewService();
  // Load fails on the directory inside EnsureFile, so the first Add returns that error and
  // auto-save stays off.
  EXPECT_EQ(service->Add("k", "a"), NS_ERROR_FILE_ACCESS_DENIED);
  PRBool autoSave = PR_TRUE;
  ASSERT_EQ(service->GetAutoSave(&autoSave), NS_OK);
  EXPECT_FALSE(autoSave);
  // m_file is now set, so EnsureFile does not retry, and the change is kept in memory without
  // being saved.
  EXPECT_EQ(service->Add("k", "b"), NS_OK);  // kept in memory only
  EXPECT_EQ(ztReadFile(m_profile.File("attachement.txt/inside")), "precious");

  // A file set by the caller that cannot be read is left alone as well.
  nsCOMPtr<ztIAttachement> other = NewService();
  // SetFile reports the same read failure directly, and the later Set is again kept in memory
  // only.
  ASSERT_EQ(other->SetFile(ztLocalFile::FromPath(m_profile.File("attachement.txt")).get()),
            NS_ERROR_FILE_ACCESS_DENIED);
  EXPECT_EQ(other->Set("k", "c"), NS_OK);
  EXPECT_EQ(ztReadFile(m_profile.File("attachement.txt/inside")), "precious");
}

TEST_F(AttachementTest, AFailedSaveIsReportedAndLeavesTheOldStore) {
  nsCOMPtr<ztIAttachement> service = NewService();
  ztTempDir other;
  const std::string path = other.Write("notes.txt", "k=old\n");
  // A file set before any default is loaded supplies the only content.
  ASSERT_EQ(service->SetFile(ztLocalFile::FromPath(path).get()), NS_OK);
  ASSERT_EQ(service->Add("k", "new"), NS_OK);
  // The whole store is written back to the chosen file.
  EXPECT_EQ(ztReadFile(path), "k=old|new\n");
  // A store below a plain file cannot be written.
  const std::string unwritable = path + "/notes.txt";
  // Load succeeds because the path does not exist: auto-save comes on and the entries in memory
  // stay.
  ASSERT_EQ(service->SetFile(ztLocalFile::FromPath(unwritable).get()), NS_OK);
  // The save fails, the error is returned, and the earlier file is untouched.
  EXPECT_EQ(service->Add("k", "x"), NS_ERROR_FILE_ACCESS_DENIED);
  EXPECT_EQ(ztReadFile(path), "k=old|new\n");
}

TEST_F(AttachementTest, ScriptsAddAndReadItemsThroughTheGateway) {
  using nlohmann::json;
  ztScriptGateway gateway;
  // Two calls in one JSON array go to the service, Add and then GetItems; the answers come back in
  // the same order, each with a status and its outputs.
  json answers = json::parse(gateway.Call(json::array({{{"contract", ZT_ATTACHEMENT_CONTRACTID},
                                                        {"service", true},
                                                        {"interface", "ztIAttachement"},
                                                        {"method", "Add"},
                                                        {"args", {"word", "note one"}}},
                                                       {{"contract", ZT_ATTACHEMENT_CONTRACTID},
                                                        {"service", true},
                                                        {"interface", "ztIAttachement"},
                                                        {"method", "GetItems"},
                                                        {"args", {"word"}}}})
                                              .dump()));
  ASSERT_EQ(answers[0]["status"], 0) << answers;
  ASSERT_EQ(answers[1]["status"], 0) << answers;
  EXPECT_EQ(answers[1]["out"]["items"], json({"note one"}));
  // The script's Add reached the fixture's profile store.
  EXPECT_EQ(Store(), "word=note one\n");
}

}  // namespace
