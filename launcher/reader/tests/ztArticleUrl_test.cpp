#include "launcher/reader/ztArticleUrl.h"

#include <gtest/gtest.h>
#include <prmem.h>

#include <string>

#include "core/ZTEnvir.h"

namespace {

std::string Path(ZTEnvir* envir) {
  char* value = nullptr;
  EXPECT_EQ(envir->GetValue("PATH", &value), 0);
  const std::string path = value ? value : "";
  PR_Free(value);
  return path;
}

// A work opened again and again puts its parent directory on the search path once; another
// directory, or one whose name merely contains it, goes in front.
TEST(ztPutOnSearchPathTest, PutsEachDirectoryOnce) {
  ZTEnvir* envir = nullptr;
  ASSERT_EQ(ZTEnvir::GetEnvir(&envir), 0);
  ASSERT_EQ(envir->SetValue("PATH", "/usr/share/works"), 0);
  ASSERT_EQ(ztPutOnSearchPath(envir, "/home/me/works"), 0);
  ASSERT_EQ(ztPutOnSearchPath(envir, "/home/me/works"), 0);
  EXPECT_EQ(Path(envir), "/home/me/works;/usr/share/works");
  ASSERT_EQ(ztPutOnSearchPath(envir, "/home/me"), 0);
  ASSERT_EQ(ztPutOnSearchPath(envir, "/usr/share/works"), 0);
  EXPECT_EQ(Path(envir), "/home/me;/home/me/works;/usr/share/works");
}

}  // namespace
