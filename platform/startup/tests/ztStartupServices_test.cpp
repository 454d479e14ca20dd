// The start-up services as the launcher reaches them: loaded by the platform from the
// launcher's components directory, beside the application's chrome.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/startup/ztIChromeRegistry.h"
#include "platform/startup/ztICommandLineService.h"
#include "platform/startup/ztIProfileManager.h"
#include "platform/startup/ztRemoteService.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztLocalFile.h"
#include "testing/ztTempDir.h"

namespace {

// Each test gets a fresh temporary data home, so profiles land under it. ZT_PROFILE is unset so
// the current profile starts as "default". XPCOM is started with the launcher's directory and shut
// down afterwards, so services keep no state between tests.
class StartupServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", m_data.path().c_str(), 1);
    unsetenv("ZT_PROFILE");
    nsCOMPtr<nsILocalFile> launcher = ztLocalFile::FromPath(ZT_BINARY_DIR "/launcher");
    ASSERT_EQ(NS_InitXPCOM2(nullptr, launcher.get()), NS_OK);
  }
  void TearDown() override { NS_ShutdownXPCOM(nullptr); }

  ztTempDir m_data;
};

// Checks the load result against the expected one and returns the body, or an empty string when no
// data came back.
std::string Load(ztIChromeRegistry* chrome, const char* url, nsresult expected = NS_OK) {
  nsCString type, data;
  EXPECT_EQ(chrome->Load(url, type, data), expected) << url;
  return data.get() ? data.get() : "";
}

TEST_F(StartupServicesTest, ChromeRegistryServesPagesInTheSelectedLocales) {
  auto chrome = ztServiceOf<ztIChromeRegistry>(ZT_CHROME_REGISTRY_CONTRACTID);
  ASSERT_TRUE(chrome);
  // A query and a fragment after the path still load the page, in the default en-US locale.
  std::string page = Load(chrome.get(), "chrome://lyn/content/reader/reader.html?x#y");
  EXPECT_NE(page.find("placeholder=\"Look up a word or search the text\""), std::string::npos);
  EXPECT_NE(page.find("lang=\"en-US\""), std::string::npos);

  // "fr_FR.UTF-8" and "FR" both select "fr", as the getters show below. "de_DE" and "C" have no
  // chrome and are refused without changing the selection.
  ASSERT_EQ(chrome->SelectUILocale("fr_FR.UTF-8"), NS_OK);
  ASSERT_EQ(chrome->SelectContentLocale("FR"), NS_OK);
  EXPECT_EQ(chrome->SelectUILocale("de_DE"), NS_ERROR_NOT_AVAILABLE);
  EXPECT_EQ(chrome->SelectUILocale("C"), NS_ERROR_NOT_AVAILABLE);
  nsCString ui, content;
  chrome->GetUILocale(ui);
  chrome->GetContentLocale(content);
  EXPECT_STREQ(ui.get(), "fr");
  EXPECT_STREQ(content.get(), "fr");
  page = Load(chrome.get(), "chrome://lyn/content/reader/reader.html");
  EXPECT_NE(page.find("placeholder=\"Chercher un mot ou dans le texte\""), std::string::npos);
  EXPECT_NE(Load(chrome.get(), "chrome://lyn/locale/lyn.properties").find("Bienvenue"),
            std::string::npos);
  EXPECT_NE(Load(chrome.get(), "chrome://lyn/skin/lyn.css").find("body"), std::string::npos);

  // Climbing out of the package, a directory, an empty segment, a bad package, an unknown part, a
  // missing file and a part without a path all answer NS_ERROR_FILE_NOT_FOUND.
  for (const char* outside : {"chrome://lyn/content/../../../../../etc/passwd",
                              "chrome://lyn/content/", "chrome://lyn/content//start.html",
                              "chrome://../lyn/content/start.html", "chrome://lyn/other/start.html",
                              "chrome://lyn/content/missing.html", "chrome://lyn/content"}) {
    Load(chrome.get(), outside, NS_ERROR_FILE_NOT_FOUND);
  }
}

TEST_F(StartupServicesTest, CommandLineServiceChecksAndAnswers) {
  auto commandLine = ztServiceOf<ztICommandLineService>(ZT_COMMAND_LINE_SERVICE_CONTRACTID);
  ASSERT_TRUE(commandLine);
  // PR_TRUE makes the handler take a value, which the help line shows as "<url>" before the
  // description.
  ASSERT_EQ(commandLine->AddArgumentHandler("-reader", PR_TRUE, "Open <url> in the reader."),
            NS_OK);
  nsCString lines;
  commandLine->GetHandlerLines(lines);
  EXPECT_NE(std::string(lines.get()).find("  -reader <url>\tOpen <url> in the reader.\n"),
            std::string::npos);
  const char* invalid[] = {"lyn", "-splash"};
  // "-splash" is refused until AcceptOption registers it; after that, option names match in any
  // case ("-SPLASH", "-UILocale").
  EXPECT_EQ(commandLine->Initialize(2, invalid), NS_ERROR_INVALID_ARG);
  commandLine->AcceptOption("-splash", PR_FALSE);
  const char* valid[] = {"lyn", "-SPLASH", "-uilocale", "fr", "-reader", "zt://a", "page"};
  ASSERT_EQ(commandLine->Initialize(7, valid), NS_OK);
  nsCString value, url;
  ASSERT_EQ(commandLine->GetCmdLineValue("-UILocale", value), NS_OK);
  EXPECT_STREQ(value.get(), "fr");
  ASSERT_EQ(commandLine->GetCmdLineValue("-reader", value), NS_OK);
  EXPECT_STREQ(value.get(), "zt://a");
  // An option that is known but was not given answers NS_ERROR_NOT_AVAILABLE.
  EXPECT_EQ(commandLine->GetCmdLineValue("-P", value), NS_ERROR_NOT_AVAILABLE);
  // The one bare argument left after the options is the URL to load.
  ASSERT_EQ(commandLine->GetURLToLoad(url), NS_OK);
  EXPECT_STREQ(url.get(), "page");
}

TEST_F(StartupServicesTest, ProfileManagerKeepsProfilesAsFolders) {
  auto profiles = ztServiceOf<ztIProfileManager>(ZT_PROFILE_MANAGER_CONTRACTID);
  ASSERT_TRUE(profiles);
  nsCString current;
  profiles->GetCurrentProfile(current);
  EXPECT_STREQ(current.get(), "default");
  // 65 characters is too long. The empty name, a leading dot, "..", a slash and this long name are
  // all refused.
  const std::string tooLong(65, 'x');
  for (const std::string& bad :
       {std::string(), std::string(".hidden"), std::string(".."), std::string("a/b"), tooLong}) {
    EXPECT_EQ(profiles->CreateProfile(bad.c_str()), NS_ERROR_INVALID_ARG) << bad;
  }
  EXPECT_EQ(profiles->SelectProfile("work"), NS_ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(profiles->CreateProfile("work"), NS_OK);
  // Creating an existing profile succeeds again.
  ASSERT_EQ(profiles->CreateProfile("work"), NS_OK);
  ASSERT_EQ(profiles->SelectProfile("work"), NS_OK);
  profiles->GetCurrentProfile(current);
  EXPECT_STREQ(current.get(), "work");
  // Services made from now on find the selected profile's folder.
  EXPECT_EQ(ztDirectoryPath("ProfD"), m_data.path() + "/ztreader/profiles/work");

  PRUint32 count = 0;
  char** names = nullptr;
  // The caller frees each name and the array with NS_Free; the list holds "default" and "work".
  ASSERT_EQ(profiles->GetProfileList(&count, &names), NS_OK);
  std::vector<std::string> list(names, names + count);
  for (PRUint32 i = 0; i < count; ++i) NS_Free(names[i]);
  NS_Free(names);
  EXPECT_EQ(list, (std::vector<std::string>{"default", "work"}));
}

// No fixture: Execute answers with a status line even without XPCOM. 200 means executed, 500 means
// unparseable, 501 means an unknown name, 509 means an internal error such as a refused or missing
// URL.
TEST(ztRemoteServiceTest, AnswersWithoutAWindow) {
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {"ping()", "200 executed command: ping()"},
      {"PING( )", "200 executed command: PING( )"},
      {"ping", "500 command not parseable"},
      {"lookup()", "500 command not parseable"},
      {"xyzzy(1)", "501 unrecognized command: xyzzy"},
      {"openURL(javascript:alert(1))", "509 internal error: no URL to open"},
      {"openURL()", "509 internal error: no URL to open"},
      // No platform runs in this test: there is no window watcher to open a page.
      {"openURL(http://example.org/)", "509 internal error: no window watcher"},
  };
  for (const Case& c : cases) EXPECT_EQ(ztRemoteService::Execute(c.command), c.answer) << c.command;
}

}  // namespace
