// The platform's network pieces, reached by contract ID and class ID: the standard URL, the
// storage stream with its readers and writer, the input-stream channel and the routing of
// URLs to protocol handlers by scheme.
#include <gtest/gtest.h>

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsIInputStreamChannel.h"
#include "platform/xpcom/nsIStorageStream.h"
#include "platform/xpcom/nsIURL.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztStorageStream.h"

namespace {

// Each test runs on a freshly started platform that is shut down afterwards, so no component state
// carries from one test to the next.
class NetworkComponentsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(NS_InitXPCOM2(nullptr, nullptr), NS_OK); }
  void TearDown() override { NS_ShutdownXPCOM(nullptr); }

  // Create makes a new instance by contract ID. A failure is recorded without stopping the test
  // and yields an empty pointer, which callers then check with ASSERT_TRUE.
  template <class T>
  nsCOMPtr<T> Create(const char* contract) {
    nsCOMPtr<T> made;
    EXPECT_EQ(ztCreateInstance(contract, NS_GET_IID(T), getter_VoidRefs(made)), NS_OK);
    return made;
  }
};

// Reads in chunks of three bytes until a read returns nothing, so five available bytes take reads
// of 3, 2 and 0. A stream with nothing available yet gives an empty string rather than waiting.
std::string ReadAll(nsIInputStream* in) {
  std::string all;
  for (;;) {
    nsCString chunk;
    EXPECT_EQ(in->Read(3, chunk), NS_OK);
    if (chunk.Length() == 0) return all;
    all += ztToStdString(chunk);
  }
}

// The base has both a query and a ref, so the cases show which parts each kind of reference
// replaces. A query-only reference keeps the path and drops the ref, and a ref-only one keeps the
// query. Dot segments above the root are dropped, and a scheme-relative reference keeps only the
// scheme.
TEST_F(NetworkComponentsTest, StandardURLResolvesReferences) {
  struct Case {
    const char* relative;
    const char* resolved;
  } cases[] = {
      {"other.html", "zt://fs/2.0/work/entries/other.html"},
      {"../media/a.mp3", "zt://fs/2.0/work/media/a.mp3"},
      {"../../../../x", "zt://fs/x"},
      {"./b?hlt=1", "zt://fs/2.0/work/entries/b?hlt=1"},
      {"/root", "zt://fs/root"},
      {"?q=2", "zt://fs/2.0/work/entries/a.html?q=2"},
      {"#top", "zt://fs/2.0/work/entries/a.html?hlt=3#top"},
      {"//host/p", "zt://host/p"},
      {"http://example.org/", "http://example.org/"},
  };
  // Made through the component manager by class ID, unlike the contract-ID creation used
  // elsewhere.
  static const nsCID kStandardURL = ZT_STANDARDURL_CID;
  nsCOMPtr<nsIComponentManager> manager;
  ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(manager)), NS_OK);
  nsCOMPtr<nsIURL> url;
  ASSERT_EQ(
      manager->CreateInstance(kStandardURL, nullptr, NS_GET_IID(nsIURL), getter_VoidRefs(url)),
      NS_OK);
  ASSERT_EQ(url->SetSpec(nsCString("zt://fs/2.0/work/entries/a.html?hlt=3#x")), NS_OK);
  for (const Case& c : cases) {
    nsCString resolved;
    EXPECT_EQ(url->Resolve(nsCString(c.relative), resolved), NS_OK);
    EXPECT_EQ(ztToStdString(resolved), c.resolved) << c.relative;
  }
  nsCString part;
  EXPECT_EQ(url->GetFilePath(part), NS_OK);
  EXPECT_EQ(ztToStdString(part), "/2.0/work/entries/a.html");
  EXPECT_EQ(url->GetQuery(part), NS_OK);
  EXPECT_EQ(ztToStdString(part), "hlt=3");
  EXPECT_EQ(url->GetRef(part), NS_OK);
  EXPECT_EQ(ztToStdString(part), "x");
  // A refused spec leaves the earlier one in place, as the next check shows.
  EXPECT_EQ(url->SetSpec(nsCString("no scheme")), NS_ERROR_MALFORMED_URI);
  EXPECT_EQ(url->GetSpec(part), NS_OK);
  EXPECT_EQ(ztToStdString(part), "zt://fs/2.0/work/entries/a.html?hlt=3#x");
}

TEST_F(NetworkComponentsTest, StorageStreamKeepsBytesAndLimits) {
  nsCOMPtr<nsIStorageStream> storage;
  // Segments are 4 bytes and the limit is 10. The 7 bytes written first fit, but 4 more would make
  // 11, so that write is refused whole and reports 0 written.
  ASSERT_EQ(NS_NewStorageStream(4, 10, getter_AddRefs(storage)), NS_OK);
  nsCOMPtr<nsIOutputStream> out;
  ASSERT_EQ(storage->GetOutputStream(0, getter_AddRefs(out)), NS_OK);
  nsCOMPtr<nsIOutputStream> second;
  // Only one writer may be open at a time.
  EXPECT_EQ(storage->GetOutputStream(0, getter_AddRefs(second)), NS_ERROR_NOT_AVAILABLE);
  PRUint32 written = 0;
  const char bytes[] = {'a', '\0', 'b', 'c', 'd', 'e', 'f'};
  ASSERT_EQ(out->Write(bytes, sizeof bytes, &written), NS_OK);
  EXPECT_EQ(written, sizeof bytes);
  EXPECT_EQ(out->Write("wxyz", 4, &written), NS_ERROR_OUT_OF_MEMORY);
  EXPECT_EQ(written, 0u);

  nsCOMPtr<nsIInputStream> in;
  // A reader may start at any offset up to the length; starting at 2 of 7 bytes, it sees 5.
  ASSERT_EQ(storage->NewInputStream(2, getter_AddRefs(in)), NS_OK);
  PRUint32 available = 0;
  ASSERT_EQ(in->Available(&available), NS_OK);
  EXPECT_EQ(available, 5u);
  EXPECT_EQ(ReadAll(in.get()), "bcdef");
  // A reader that has reached the end still sees bytes written afterwards.
  ASSERT_EQ(out->Write("g", 1, &written), NS_OK);
  EXPECT_EQ(ReadAll(in.get()), "g");
  ASSERT_EQ(storage->NewInputStream(0, getter_AddRefs(in)), NS_OK);
  EXPECT_EQ(ReadAll(in.get()), std::string(bytes, sizeof bytes) + "g");
  nsCOMPtr<nsIInputStream> late;
  // Offset 8 equals the current length and is allowed; 9 lies beyond it.
  ASSERT_EQ(storage->NewInputStream(8, getter_AddRefs(late)), NS_OK);
  EXPECT_EQ(storage->NewInputStream(9, getter_AddRefs(in)), NS_ERROR_INVALID_ARG);
  ASSERT_EQ(out->Close(), NS_OK);
  EXPECT_EQ(out->Write("h", 1, &written), NS_BASE_STREAM_CLOSED);
  // Opening the writer at offset 1 after closing cuts the stream back to one byte, which leaves
  // the reader at 8 past the end.
  ASSERT_EQ(storage->GetOutputStream(1, getter_AddRefs(out)), NS_OK);
  // A reader beyond the cut reads nothing until the bytes come back.
  ASSERT_EQ(late->Available(&available), NS_OK);
  EXPECT_EQ(available, 0u);
  EXPECT_EQ(ReadAll(late.get()), "");
  // Writing 8 bytes after the first one makes the length 9, so the reader at 8 now finds just the
  // last byte.
  ASSERT_EQ(out->Write("bcdefghi", 8, &written), NS_OK);
  EXPECT_EQ(ReadAll(late.get()), "i");
  ASSERT_EQ(out->Close(), NS_OK);
  // Reopening at 1 cuts the stream again, as the length of 1 confirms.
  ASSERT_EQ(storage->GetOutputStream(1, getter_AddRefs(out)), NS_OK);
  PRUint32 length = 0;
  ASSERT_EQ(storage->GetLength(&length), NS_OK);
  EXPECT_EQ(length, 1u);
}

TEST_F(NetworkComponentsTest, ChannelServesItsStreamOnce) {
  nsCOMPtr<nsIStorageStream> storage = Create<nsIStorageStream>(ZT_STORAGE_STREAM_CONTRACTID);
  ASSERT_TRUE(storage);
  // Segments of 256 bytes, with no practical size limit.
  ASSERT_EQ(storage->Init(256, PR_UINT32_MAX), NS_OK);
  nsCOMPtr<nsIOutputStream> out;
  ASSERT_EQ(storage->GetOutputStream(0, getter_AddRefs(out)), NS_OK);
  PRUint32 written = 0;
  ASSERT_EQ(out->Write("page", 4, &written), NS_OK);
  nsCOMPtr<nsIInputStream> in;
  ASSERT_EQ(storage->NewInputStream(0, getter_AddRefs(in)), NS_OK);

  nsCOMPtr<nsIInputStreamChannel> channel =
      Create<nsIInputStreamChannel>(ZT_INPUT_STREAM_CHANNEL_CONTRACTID);
  ASSERT_TRUE(channel);
  nsCOMPtr<nsIInputStream> opened;
  // A channel has nothing to open until its content stream is set, and that stream can be opened
  // only once.
  EXPECT_EQ(channel->Open(getter_AddRefs(opened)), NS_ERROR_NOT_INITIALIZED);
  ASSERT_EQ(channel->SetContentStream(in.get()), NS_OK);
  ASSERT_EQ(channel->SetContentType(nsCString("text/html")), NS_OK);
  nsCString type;
  ASSERT_EQ(channel->GetContentType(type), NS_OK);
  EXPECT_EQ(ztToStdString(type), "text/html");
  ASSERT_EQ(channel->Open(getter_AddRefs(opened)), NS_OK);
  EXPECT_EQ(ReadAll(opened.get()), "page");
  EXPECT_EQ(channel->Open(getter_AddRefs(opened)), NS_ERROR_ALREADY_OPENED);
}

TEST_F(NetworkComponentsTest, IOServiceRefusesSchemesWithoutHandler) {
  nsCOMPtr<nsIIOService> io = Create<nsIIOService>(ZT_IO_SERVICE_CONTRACTID);
  ASSERT_TRUE(io);
  nsCOMPtr<nsIChannel> channel;
  EXPECT_EQ(io->NewChannel(nsCString("nohandler://x"), getter_AddRefs(channel)),
            NS_ERROR_UNKNOWN_PROTOCOL);
  // A spec with no scheme is reported as malformed, which differs from a well-formed scheme that
  // has no handler. Neither failure leaves a channel behind.
  EXPECT_EQ(io->NewChannel(nsCString("plain text"), getter_AddRefs(channel)),
            NS_ERROR_MALFORMED_URI);
  EXPECT_FALSE(channel);
}

}  // namespace
