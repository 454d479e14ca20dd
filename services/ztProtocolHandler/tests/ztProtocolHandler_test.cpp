// The handler of "zt://" URLs, loaded by the platform, routed to by scheme, and its pages when
// the URL, the strategy or the request fails.
#include <gtest/gtest.h>

#include <string>

#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsIInputStreamChannel.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztProtocolHandler/tests/ztPageTesting.h"
#include "services/ztProtocolHandler/ztURLParts.h"

namespace {

// Refused specs expect empty members because each case parses into a fresh ztURLParts; the third
// row shows the minor runs to the first slash after the dot, so it may hold dots.
TEST(ztURLPartsTest, CutsTheGrammar) {
  struct Case {
    const char* spec;
    bool parses;
    const char* name;
    const char* major;
    const char* minor;
    const char* request;
  } cases[] = {
      {"zt://fs/2.0/a/b!/c?hlt=1", true, "fs", "2", "0", "a/b!/c?hlt=1"},
      {"zt://fs/2.0/", true, "fs", "2", "0", ""},
      {"zt://x/10.99.1/r", true, "x", "10", "99.1", "r"},
      {"zt://fs/2/x", false, "", "", "", ""},
      {"zt://fs/2.0", false, "", "", "", ""},
      {"zt://fs", false, "", "", "", ""},
      {"ZT://fs/2.0/x", false, "", "", "", ""},
      {"zt:/fs/2.0/x", false, "", "", "", ""},
      {"", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    ztURLParts parts;
    EXPECT_EQ(parts.Parse(c.spec), c.parses) << c.spec;
    EXPECT_EQ(parts.m_name, c.name) << c.spec;
    EXPECT_EQ(parts.m_major, c.major) << c.spec;
    EXPECT_EQ(parts.m_minor, c.minor) << c.spec;
    EXPECT_EQ(parts.m_request, c.request) << c.spec;
  }
  // Only major and name enter the ID; the minor 0 is dropped.
  ztURLParts parts;
  ASSERT_TRUE(parts.Parse("zt://fs/2.0/x"));
  EXPECT_EQ(parts.StrategyContractID(), ZT_CONTRACTID("zt_strategis;2?name=fs"));
}

using ProtocolHandlerTest = ztBridgeTest;

// The I/O service is asked for the handler by the scheme "zt" alone.
TEST_F(ProtocolHandlerTest, AnswersAsTheSchemeHandler) {
  nsCOMPtr<nsIIOService> io = Create<nsIIOService>(ZT_IO_SERVICE_CONTRACTID);
  nsCOMPtr<nsIProtocolHandler> handler;
  ASSERT_EQ(io->GetProtocolHandler("zt", getter_AddRefs(handler)), NS_OK);
  nsCString scheme;
  ASSERT_EQ(handler->GetScheme(scheme), NS_OK);
  EXPECT_EQ(ztToStdString(scheme), "zt");
  PRInt32 port = 0;
  PRUint32 flags = 0;
  ASSERT_EQ(handler->GetDefaultPort(&port), NS_OK);
  ASSERT_EQ(handler->GetProtocolFlags(&flags), NS_OK);
  // These are exactly what GetDefaultPort and GetProtocolFlags store; 4 is the handler's proxy
  // flag.
  EXPECT_EQ(port, -1);
  EXPECT_EQ(flags, 4u);

  nsCOMPtr<nsIURI> base;
  ASSERT_EQ(handler->NewURI(nsCString("zt://fs/2.0/w/a.cfg!/entries/a.html"), nullptr, nullptr,
                            getter_AddRefs(base)),
            NS_OK);
  // A relative spec replaces only the last path segment of the base and brings its own query.
  nsCOMPtr<nsIURI> linked;
  ASSERT_EQ(handler->NewURI(nsCString("b.html?hlt=2"), nullptr, base.get(), getter_AddRefs(linked)),
            NS_OK);
  nsCString spec;
  ASSERT_EQ(linked->GetSpec(spec), NS_OK);
  EXPECT_EQ(ztToStdString(spec), "zt://fs/2.0/w/a.cfg!/entries/b.html?hlt=2");
}

// Every failure still yields a channel whose page explains it; only page endings are compared,
// since the parse failure's page starts with the handler's revision line.
TEST_F(ProtocolHandlerTest, FailuresBecomePages) {
  struct Case {
    const char* spec;
    const char* pageEnd;
    const char* type;
  } cases[] = {
      {"zt://fs/2/x", "Can not parse the request.\n", "text/plain"},
      {"zt://other/2.0/x", "Strategis other not found.\n", "text/plain"},
      {"zt://fs/3.0/x", "Strategis fs not found.\n", "text/plain"},
      {"zt://fs/2.0/noconfig", "Strategis fs works, but does not answer request noconfig\n",
       "text/plain"},
      {"zt://fs/2.7/a/../../etc/passwd!/x",
       "Strategis fs works, but does not answer request a/../../etc/passwd!/x\n", "text/plain"},
  };
  // The last case reaches strategy fs version 2, because the minor version is ignored, and its
  // refusal echoes the request unchanged.
  for (const Case& c : cases) {
    std::string type;
    std::string page = ztPage(c.spec, &type);
    // Guards the substr below, which would throw on a page shorter than the expected ending.
    ASSERT_GE(page.size(), std::string(c.pageEnd).size()) << c.spec;
    EXPECT_EQ(page.substr(page.size() - std::string(c.pageEnd).size()), c.pageEnd) << c.spec;
    EXPECT_EQ(type, c.type) << c.spec;
  }
  std::string type;
  // The not-found page has no revision line, so it is compared whole.
  EXPECT_EQ(ztPage("zt://other/2.0/x", &type), "Strategis other not found.\n");
}

}  // namespace
