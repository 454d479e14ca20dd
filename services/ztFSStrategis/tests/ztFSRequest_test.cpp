// The strategy's request grammar, its query parameters and its content types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ztFSStrategis/ztConfigurationPath.h"
#include "services/ztFSStrategis/ztContentTypes.h"
#include "services/ztFSStrategis/ztFSRequest.h"

namespace {

TEST(ztFSRequestTest, CutsTheGrammar) {
  // Each row: the request, whether Parse accepts it, and the fields expected after; a refused
  // request leaves every field empty.
  struct Case {
    const char* request;
    bool parses;
    const char* configuration;
    bool byNumber;
    const char* target;
    const char* query;
  } cases[] = {
      {"w/fs.cfg!/entries/a.html?hlt=1#f", true, "w/fs.cfg", false, "/entries/a.html", "hlt=1"},
      {"w/fs.cfg%21/a%20b.html", true, "w/fs.cfg", false, "/a%20b.html", ""},
      {"w/fs.cfg$12?x=1", true, "w/fs.cfg", true, "12", "x=1"},
      {"w/fs.cfg$12a#x", true, "w/fs.cfg", true, "12a", ""},
      {"w!x/fs.cfg!/a", true, "w!x/fs.cfg", false, "/a", ""},
      {"w/fs.cfg!/a$b", true, "w/fs.cfg", false, "/a$b", ""},
      {"w/fs.cfg!/a#f?q=1", true, "w/fs.cfg", false, "/a", ""},
      {"fs.cfg!/a", false, "", false, "", ""},
      {"w/fs.cfg", false, "", false, "", ""},
      {"w/fs.cfg!a", false, "", false, "", ""},
      {"w/fs.cfg!", false, "", false, "", ""},
      {"w/fs.cfg%21a", false, "", false, "", ""},
  };
  // The rows show "%21" standing for "!", "$" asking by number, "#" ending the request so a query
  // after it is lost, a "$" inside a path kept, and that the configuration needs a "/" and the
  // target a leading "/".
  for (const Case& c : cases) {
    ztFSRequest request;
    EXPECT_EQ(request.Parse(c.request), c.parses) << c.request;
    EXPECT_EQ(request.m_configuration, c.configuration) << c.request;
    EXPECT_EQ(request.m_bByNumber, c.byNumber) << c.request;
    EXPECT_EQ(request.m_target, c.target) << c.request;
    EXPECT_EQ(request.m_query, c.query) << c.request;
  }
}

TEST(ztFSRequestTest, DecodesPathsAndParameters) {
  ztFSRequest request;
  ASSERT_TRUE(
      request.Parse("w/c!/a%20b%2Fc%zz%4?&hlt=3,7,x&startHltTag=%3Cb+%3E&hlt=9&endHltTag=%&x&y=1"));
  // %20 and %2F are decoded; the malformed %zz and the short %4 stay as written.
  EXPECT_EQ(request.DecodedPath(), "/a b/c%zz%4");
  // In parameters "+" is a space and a lone "%" comes out as "?"; names are case-sensitive.
  EXPECT_EQ(request.Parameter("startHltTag"), "<b >");
  EXPECT_EQ(request.Parameter("endHltTag"), "?");
  EXPECT_EQ(request.Parameter("HLT"), "");
  // Only the first hlt is read; its unreadable "x" counts as 0.
  EXPECT_EQ(request.HighlightPositions(), (std::vector<unsigned>{3, 7, 0}));
  // Five "=", five parameters: "y=1" comes sixth and is not read.
  EXPECT_EQ(request.Parameter("y"), "");
  // An empty hlt gives no positions.
  ASSERT_TRUE(request.Parse("w/c!/a?hlt="));
  EXPECT_TRUE(request.HighlightPositions().empty());
}

TEST(ztFSRequestTest, ConfigurationsStayRelative) {
  // Refused: absolute names, any "." or ".." component, and the empty name; ".." inside a
  // component, as in w..x, is allowed.
  for (const char* name :
       {"/etc/passwd", "../w/fs.cfg", "w/../../fs.cfg", "w/./fs.cfg", "w/..", ""}) {
    EXPECT_FALSE(ztIsSafeConfigurationName(name)) << name;
  }
  for (const char* name : {"w/fs.cfg", "w/articles/fs.cfg", "w..x/fs.cfg", "w/.cfg"}) {
    EXPECT_TRUE(ztIsSafeConfigurationName(name)) << name;
  }
}

TEST(ztContentTypesTest, ChoosesByExtension) {
  struct Case {
    const char* name;
    const char* type;
    bool highlight;
  } cases[] = {
      {"a.html", "text/html", true},
      {"a.HTM", "text/html", true},
      {"a.asp", "text/html", true},
      {"a.xml", "text/xml", true},
      {"a.b.txt", "text/plain", true},
      {"a.xul", "application/vnd.mozilla.xul+xml", false},
      {"a.jpe", "image/jpeg", false},
      {"a.Wav", "audio/x-wav", false},
      {"a.texi", "application/x-texinfo", false},
      {"a.wrl", "x-world/x-vrml", false},
      {"a.mp3", "application/octet-stream", false},
      {"html", "application/octet-stream", false},
      {"a.", "application/octet-stream", false},
      {nullptr, "application/octet-stream", false},
  };
  // The last extension counts, compared without case; a name without one, a trailing dot, a null
  // name or an unknown extension give application/octet-stream, and in these rows only the text
  // types are highlighted.
  for (const Case& c : cases) {
    const ztContentType& type = ztContentTypeOf(c.name);
    EXPECT_STREQ(type.m_pcType, c.type) << (c.name ? c.name : "null");
    EXPECT_EQ(type.m_bHighlight, c.highlight) << (c.name ? c.name : "null");
  }
}

}  // namespace
