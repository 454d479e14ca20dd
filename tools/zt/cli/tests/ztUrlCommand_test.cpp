// zt url: pages of the sample work through the platform and the protocol handler.
#include <gtest/gtest.h>

#include <string>

#include "testing/ztTempDir.h"
#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

// Directory of the built sample works, given to each `url` run as `--path`.
const char kWorks[] = ZT_BINARY_DIR "/samples";

TEST(ztUrlCommandTest, ServesArticlesAndMedia) {
  // An article URL with "hlt=1" reports its content type on stderr and inserts the "zthlt_1"
  // anchor. No "<?ZT" instruction remains.
  ztToolRun run = ztRunTool(
      {"url", "zt://fs/2.0/cuisine/articles/fs.cfg!/entries/cafe.html?hlt=1", "--path", kWorks});
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(run.m_err, "content-type: text/html\n");
  EXPECT_NE(run.m_out.find("<a name=\"zthlt_1\"></a>"), std::string::npos) << run.m_out;
  EXPECT_EQ(run.m_out.find("<?ZT"), std::string::npos);

  ztTempDir dir;
  const std::string out = dir.File("cafe.mp3");
  // With `--out` the media bytes go to the file and stdout stays empty. The file must equal the
  // sample's source file byte for byte.
  run = ztRunTool({"url", "zt://fs/2.0/cuisine/articles/fs.cfg!/media/cafe.mp3", "--out", out,
                   "--path", kWorks});
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(run.m_out, "");
  EXPECT_EQ(ztReadFile(out), ztReadFile(ZT_SAMPLE_SOURCE "/media/cafe.mp3"));
}

TEST(ztUrlCommandTest, FailuresArePages) {
  // A request the handler refuses still exits with 0, printing a plain-text page that explains it.
  // No URL gives 2, and a scheme with no handler gives 1.
  ztToolRun run = ztRunTool({"url", "zt://fs/2.0//etc/passwd!/x", "--path", kWorks});
  EXPECT_EQ(run.m_iStatus, 0);
  EXPECT_EQ(run.m_out, "Strategis fs works, but does not answer request /etc/passwd!/x\n");
  EXPECT_EQ(run.m_err, "content-type: text/plain\n");
  EXPECT_EQ(ztRunTool({"url"}).m_iStatus, 2);
  EXPECT_EQ(ztRunTool({"url", "nohandler://x"}).m_iStatus, 1);
}

}  // namespace
