/*
 * Checks the process-wide console log: messages reach standard error with or without Init, text
 * accumulates only after Init until ClearLog, stays within its bound by dropping whole oldest
 * lines, and also goes to the file named by ZT_LOG_FILE. The tests share the log's static state
 * and never undo Init, so the first test holds only while it runs before any other in the process.
 */
#include "core/ztConsoleLog.h"

#include <gtest/gtest.h>
#include <plstr.h>

#include <cstdlib>
#include <string>

#include "core/ZTErrors.h"
#include "testing/ztTempDir.h"

namespace {

std::string TakeLog() {
  char* text = nullptr;
  ztConsoleLog::GetLog(&text);
  std::string result = text ? text : "<null>";
  if (text) PL_strfree(text);
  return result;
}

TEST(ztConsoleLogTest, MessagesGoToStandardErrorEvenBeforeInit) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZTError(1234, "[X::Y] value %d of '%s'", 7, "abc"), 1234);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[X::Y] value 7 of 'abc'\n");
  EXPECT_EQ(TakeLog(), "<null>");  // nothing accumulates before Init
}

TEST(ztConsoleLogTest, AccumulatesAfterInitUntilCleared) {
  ASSERT_NE(ztConsoleLog::Init(), nullptr);
  EXPECT_EQ(ztConsoleLog::Init(), ztConsoleLog::Init());  // created once
  testing::internal::CaptureStderr();
  ztConsoleLog::Log("first %s", "message");
  ztConsoleLog::DebugLog("second %d", 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "first message\n[ztdebug] second 2\n");
  EXPECT_EQ(TakeLog(), "first message\n[ztdebug] second 2\n");
  ztConsoleLog::ClearLog();
  EXPECT_EQ(TakeLog(), "<null>");
  testing::internal::CaptureStderr();
  ztConsoleLog::Log("third");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(TakeLog(), "third\n");
}

// Past its bound the text keeps its newest whole lines behind the marker, and the marker is
// never repeated however often lines leave.
TEST(ztConsoleLogTest, KeepsTheNewestLinesWithinItsBound) {
  ztConsoleLog::Init();
  ztConsoleLog::ClearLog();
  const std::string padding(90, '.');
  // With kMaxLogBytes at 1048576 this is 31457 lines of 101 to 105 bytes each, about three times
  // the bound, so the oldest lines are dropped more than once.
  const int count = 3 * ztConsoleLog::kMaxLogBytes / 100;
  testing::internal::CaptureStderr();
  for (int i = 0; i < count; ++i) ztConsoleLog::Log("message %d %s", i, padding.c_str());
  testing::internal::GetCapturedStderr();
  const std::string text = TakeLog();
  ztConsoleLog::ClearLog();
  EXPECT_LE(text.size(), ztConsoleLog::kMaxLogBytes);
  // Each drop leaves at most half the bound, cut back to whole lines, and the text then grows
  // again, so it ends between roughly half and the whole bound.
  EXPECT_GE(text.size(), ztConsoleLog::kMaxLogBytes / 2 - 200);
  const std::string marker = ztConsoleLog::kDroppedMarker;
  ASSERT_EQ(text.compare(0, marker.size(), marker), 0) << text.substr(0, 200);
  EXPECT_EQ(text.find(marker, 1), std::string::npos);
  EXPECT_EQ(text.compare(marker.size(), 8, "message "), 0) << text.substr(0, 200);
  const std::string last = "message " + std::to_string(count - 1) + " " + padding + "\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // The lines kept are the newest ones, in order, none lost between them.
  const size_t first = std::stoul(text.substr(marker.size() + 8));
  // Every kept line carries a five-digit number near the top of 0..31456, so each is exactly
  // last.size() bytes and count - first of them fill everything after the marker.
  EXPECT_EQ(text.size() - marker.size(), (count - first) * (last.size()));
}

TEST(ztConsoleLogTest, AppendsToTheLogFileNamedByTheProcessEnvironment) {
  ztTempDir dir;
  std::string path = dir.File("engine.log");
  // The log looks the variable up for each message, so setting it after Init still takes effect.
  ASSERT_EQ(setenv("ZT_LOG_FILE", path.c_str(), 1), 0);
  ztConsoleLog::Init();
  testing::internal::CaptureStderr();
  ztConsoleLog::Log("one");
  ztConsoleLog::Log("two %%");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ztReadFile(path), "one\ntwo %\n");

  // An unopenable log file is skipped; standard error still gets the message.
  ASSERT_EQ(setenv("ZT_LOG_FILE", dir.File("missing/dir/engine.log").c_str(), 1), 0);
  testing::internal::CaptureStderr();
  ztConsoleLog::Log("three");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "three\n");
  unsetenv("ZT_LOG_FILE");
}

TEST(ztConsoleLogTest, FirstError) {
  EXPECT_EQ(ZTFirstError(0, 7), 7);
  EXPECT_EQ(ZTFirstError(3, 7), 3);
  EXPECT_EQ(ZTFirstError(0, 0), 0);
}

}  // namespace
