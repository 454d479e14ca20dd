// The strategy "fs" through the platform and the protocol handler, on the sample work: pages,
// highlighting, media, requests by number, the failure pages and the configurations refused.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/interfaces/ztIStrategis.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "core/ZTBinary.h"
#include "core/ZTEnvir.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsIInputStreamChannel.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/ztFSStrategis/ztFileSystemCache.h"
#include "services/ztProtocolHandler/tests/ztPageTesting.h"
#include "testing/ztTempDir.h"

namespace {

// Sample works from the build tree; this directory is put on the engine's PATH for every fixture
// test.
const char kSamples[] = ZT_BINARY_DIR "/samples";
// A page of the sample work, requested by path through the protocol.
const char kArticle[] = "zt://fs/2.0/cuisine/articles/fs.cfg!/entries/cafe.html";

class FSStrategisTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    ZTEnvir* envir = nullptr;
    ASSERT_EQ(ZTEnvir::GetEnvir(&envir), 0);
    // Configurations are looked up on this search path; a name not found there is not opened.
    ASSERT_EQ(envir->PrependToValue("PATH", kSamples), 0);
  }

  // The stored bytes of a file of the sample work, read by the engine itself.
  static std::string Stored(const char* path) {
    ZTFileSystem files;
    // The configuration is opened directly by its full path, not through the strategy.
    EXPECT_EQ(
        files.SetFileName((std::string(kSamples) + "/cuisine/articles/fs.cfg").c_str(), nullptr),
        0);
    ZTFSFile* file = nullptr;
    EXPECT_EQ(files.GetFile(path, &file), 0) << path;
    if (!file) return std::string();
    ZTBinary* data = nullptr;
    EXPECT_EQ(file->GetData(&data), 0);
    // The file is released before its data is read; data is released on its own after copying.
    file->Release();
    std::string bytes(reinterpret_cast<const char*>(data->GetData()), data->GetLength());
    data->Release();
    return bytes;
  }
};

// The marked words of a stored text, in order.
std::vector<std::string> MarkedWords(const std::string& text) {
  std::vector<std::string> words;
  const std::string start = "<?ZT W?>", stop = "<?ZT /W?>";
  // Each search resumes just after a start marker; the words are numbered from 0, the numbering
  // hlt uses (words[3] for hlt=3).
  for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at)) {
    at += start.size();
    size_t end = text.find(stop, at);
    words.push_back(text.substr(at, end - at));
  }
  return words;
}

TEST_F(FSStrategisTest, HighlightsTheListedWords) {
  std::vector<std::string> words = MarkedWords(Stored("/entries/cafe.html"));
  // At least eight words, so words[7] exists.
  ASSERT_GT(words.size(), 7u);
  std::string type;
  std::string page = ztPage(std::string(kArticle) + "?hlt=3,7#zthlt_3", &type);
  EXPECT_EQ(type, "text/html");
  // The engine's markers never reach the page.
  EXPECT_EQ(page.find("<?ZT"), std::string::npos);
  for (unsigned n : {3u, 7u}) {
    std::string expected = "<a name=\"zthlt_" + std::to_string(n) +
                           "\"></a><span style=\"background:blue;color:white;font-weight:bold;\">" +
                           words[n] + "</span>";
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  }
  // Words not listed get no anchor, and no NUL byte reaches the page.
  EXPECT_EQ(page.find("zthlt_4"), std::string::npos);
  EXPECT_EQ(page.find('\0'), std::string::npos);

  // Without hlt the markers are still removed and the words stay as plain text.
  std::string plain = ztPage(kArticle);
  EXPECT_EQ(plain.find("<?ZT"), std::string::npos);
  EXPECT_EQ(plain.find("zthlt_"), std::string::npos);
  EXPECT_NE(plain.find(words[3]), std::string::npos);
}

TEST_F(FSStrategisTest, GivenMarkupWinsOverTheAttributes) {
  nsCOMPtr<ztIStrategis> strategy;
  // The pages below show that the tags set on this service apply to them.
  ASSERT_EQ(ztGetService(ZT_CONTRACTID("zt_strategis;2?name=fs"), NS_GET_IID(ztIStrategis),
                         getter_VoidRefs(strategy)),
            NS_OK);
  ASSERT_EQ(strategy->SetStartHltTag("<em class=\"hit-\">"), NS_OK);
  ASSERT_EQ(strategy->SetEndHltTag("</em>"), NS_OK);
  char* tag = nullptr;
  ASSERT_EQ(strategy->GetEndHltTag(&tag), NS_OK);
  EXPECT_STREQ(tag, "</em>");
  NS_Free(tag);
  std::string word = MarkedWords(Stored("/entries/cafe.html"))[1];
  // The attribute's markup has more than 15 characters: the number goes after the 15th.
  EXPECT_NE(ztPage(std::string(kArticle) + "?hlt=1").find("<em class=\"hit-1\">" + word + "</em>"),
            std::string::npos);
  // Tags in the query win over those set on the service, for this request.
  EXPECT_NE(ztPage(std::string(kArticle) + "?hlt=1&startHltTag=%3Cb%3E&endHltTag=%3C/b%3E")
                .find("<b>" + word + "</b>"),
            std::string::npos);
}

TEST_F(FSStrategisTest, ServesMediaAndNumbersAndEscapes) {
  // Served byte for byte as the source gave it; the store keeps a final NUL the page drops.
  const std::string source = ztReadFile(ZT_BINARY_DIR "/samples/cuisine-source/media/cafe.mp3");
  ASSERT_GT(source.size(), 1u);
  EXPECT_EQ(Stored("/media/cafe.mp3"), source + '\0');
  std::string type;
  // %21 and %2E are decoded in the target path; the MP3's type is the generic one.
  EXPECT_EQ(ztPage("zt://fs/2.0/cuisine/articles/fs.cfg%21/media/cafe%2Emp3", &type), source);
  EXPECT_EQ(type, "application/octet-stream");
  EXPECT_EQ(ztPage("zt://fs/2.0/cuisine/articles/fs.cfg$0", &type).empty(), false);
  // A number with letters is refused with a plain-text message.
  EXPECT_EQ(ztPage("zt://fs/2.0/cuisine/articles/fs.cfg$12a?x", &type), " - Illegal ZT ID: 12a\n");
  EXPECT_EQ(type, "text/plain");
  // A path climbing out with ".." is answered as not found.
  EXPECT_EQ(ztPage("zt://fs/2.0/cuisine/articles/fs.cfg!/entries/../../../etc/passwd"),
            " - Object not found.\n");
  std::string missing = ztPage("zt://fs/2.0/cuisine/articles/fs.cfg$99999");
  // rfind(..., 0) == 0 tests that the page starts with this text.
  EXPECT_EQ(missing.rfind(" - File not found.\nStrategis fs works, but does not answer", 0), 0u)
      << missing;
}

TEST_F(FSStrategisTest, OnlyConfigurationsOnTheSearchPathAreOpened) {
  const std::string absolute = std::string(kSamples) + "/cuisine/articles/fs.cfg";
  for (const std::string& configuration :
       {absolute, std::string("cuisine/../cuisine/articles/fs.cfg"),
        std::string("cuisine/articles/missing.cfg")}) {
    std::string page = ztPage("zt://fs/2.0/" + configuration + "!/entries/cafe.html");
    EXPECT_EQ(page, "Strategis fs works, but does not answer request " + configuration +
                        "!/entries/cafe.html\n");
  }
}

// A work whose directory name needs escapes is served; escapes never open a way out of the
// search path.
TEST_F(FSStrategisTest, DecodesTheConfigurationsEscapes) {
  ztTempDir shelf;
  // The link's name holds a space and non-ASCII bytes, so the request escapes them.
  ASSERT_EQ(symlink((std::string(kSamples) + "/cuisine").c_str(),
                    (shelf.path() + "/cuisine du caf\xC3\xA9").c_str()),
            0);
  ZTEnvir* envir = nullptr;
  ASSERT_EQ(ZTEnvir::GetEnvir(&envir), 0);
  // The shelf goes first on the engine's PATH.
  ASSERT_EQ(envir->PrependToValue("PATH", (shelf.path() + ";").c_str()), 0);
  const std::string stored = Stored("/media/cafe.mp3");
  // The escapes in the configuration name are decoded before the lookup; the page is the stored
  // bytes without the final NUL.
  EXPECT_EQ(ztPage("zt://fs/2.0/cuisine%20du%20caf%C3%A9/articles/fs.cfg!/media/cafe.mp3"),
            stored.substr(0, stored.size() - 1));
  const std::string outside = "cuisine/%2E%2E/cuisine/articles/fs.cfg!/entries/cafe.html";
  // %2E%2E is refused like a literal ".."; the echoed request keeps its escapes.
  EXPECT_EQ(ztPage("zt://fs/2.0/" + outside),
            "Strategis fs works, but does not answer request " + outside + "\n");
}

// The strategy tells its class: its description, and the two identifiers it answers, the
// current one and the one earlier readers ask for.
TEST_F(FSStrategisTest, DescribesItsClassAndAnswersTheFormerInterface) {
  const char* contract = ZT_CONTRACTID("zt_strategis;2?name=fs");
  nsCOMPtr<nsIClassInfo> info = Create<nsIClassInfo>(contract);
  ASSERT_TRUE(info);
  char* description = nullptr;
  ASSERT_EQ(info->GetClassDescription(&description), NS_OK);
  EXPECT_STREQ(description, " ********  ztFSStrategis Component ********");
  NS_Free(description);
  nsIID former;
  ASSERT_TRUE(former.Parse("c648f900-9660-11d7-9899-005004320aaa"));
  PRUint32 count = 0;
  nsIID** iids = nullptr;
  // The array and each IID in it are the caller's to free, as the loop below does.
  ASSERT_EQ(info->GetInterfaces(&count, &iids), NS_OK);
  // The current interface comes first, the former second.
  ASSERT_EQ(count, 2u);
  EXPECT_TRUE(iids[0]->Equals(NS_GET_IID(ztIStrategis)));
  EXPECT_TRUE(iids[1]->Equals(former));
  for (PRUint32 i = 0; i < count; ++i) NS_Free(iids[i]);
  NS_Free(iids);
  nsCOMPtr<ztIStrategis> strategy = Create<ztIStrategis>(contract);
  ztIStrategis* asFormer = nullptr;
  // Asked by the former IID the strategy answers with the same pointer, holding a new reference
  // that Release gives back.
  ASSERT_EQ(strategy->QueryInterface(former, reinterpret_cast<void**>(&asFormer)), NS_OK);
  EXPECT_EQ(asFormer, strategy.get());
  asFormer->Release();
}

TEST_F(FSStrategisTest, ScriptsReachThePagesThroughTheGateway) {
  using nlohmann::json;
  ztScriptGateway gateway;
  // Calls go out as JSON text and come back as JSON text.
  auto play = [&](const json& call) { return json::parse(gateway.Call(call.dump())); };
  // The IO service is asked as a service for a channel on the article with word 2 highlighted.
  json channel = play({{"contract", ZT_IO_SERVICE_CONTRACTID},
                       {"service", true},
                       {"interface", "nsIIOService"},
                       {"method", "NewChannel"},
                       {"args", {std::string(kArticle) + "?hlt=2"}}});
  ASSERT_EQ(channel["status"], 0) << channel;
  // The channel's handle serves both the ContentType read and the Open call.
  const json handle = channel["out"]["channel"];
  json type = play({{"handle", handle}, {"interface", "nsIChannel"}, {"get", "ContentType"}});
  EXPECT_EQ(type["out"]["value"], "text/html") << type;
  json stream = play({{"handle", handle}, {"interface", "nsIChannel"}, {"method", "Open"}});
  ASSERT_EQ(stream["status"], 0) << stream;
  // Read asks for up to 100000 bytes of the page.
  json page = play({{"handle", stream["out"]["stream"]},
                    {"interface", "nsIInputStream"},
                    {"method", "Read"},
                    {"args", {100000}}});
  ASSERT_EQ(page["status"], 0) << page;
  EXPECT_NE(page["out"]["data"].get<std::string>().find("<a name=\"zthlt_2\">"), std::string::npos);
}

TEST(ztFileSystemCacheTest, OpensOnceAndClosesTheLeastRecentlyUsed) {
  // Plain TEST without the bridge fixture: ZT_COM_PATH is set to the build's component directory
  // before anything is opened.
  setenv("ZT_COM_PATH", ZT_BINARY_DIR "/ztcomponents", 1);
  const std::string a = std::string(kSamples) + "/cuisine/articles/fs.cfg";
  // b and c name the same file as a, each with an added "./".
  const std::string b = std::string(kSamples) + "/cuisine/./articles/fs.cfg";
  const std::string c = std::string(kSamples) + "/./cuisine/articles/fs.cfg";
  // The cache is made with room for two.
  ztFileSystemCache cache(2);
  ZTFileSystem* first = nullptr;
  ZTFileSystem* again = nullptr;
  ASSERT_EQ(cache.Open(a, &first), 0);
  ASSERT_EQ(cache.Open(a, &again), 0);
  // A second Open of the same name hands back the same file system.
  EXPECT_EQ(first, again);
  ZTFileSystem* other = nullptr;
  ASSERT_EQ(cache.Open(b, &other), 0);
  ASSERT_EQ(cache.Open(a, &again), 0);  // a is now the most recent: c closes b
  ASSERT_EQ(cache.Open(c, &other), 0);
  // Two entries stay after three names were opened, so the names are not all merged into one.
  EXPECT_EQ(cache.Size(), 2u);
  ASSERT_EQ(cache.Open(a, &again), 0);
  EXPECT_EQ(first, again);
  // A configuration that cannot be opened gives a nonzero code and a null pointer, and the cache
  // keeps its size.
  EXPECT_NE(cache.Open(std::string(kSamples) + "/none.cfg", &other), 0);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
