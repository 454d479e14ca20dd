// Opening documents through the component loaded from the components directory, with
// stand-in programs of the test's own as the only programs on the search path: each records
// its argument vector and its LD_LIBRARY_PATH.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/common/ztServiceContracts.h"
#include "services/docopener/ztIShellExecute.h"

namespace {

// Each test gets a fresh opener and a PATH made of an empty directory, an empty entry and m_bin,
// so the only programs the opener can find are the ones Install puts in m_bin.
class ShellExecuteTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    // The empty directory comes first, so a program is found only after the search passes over a
    // directory that lacks it.
    ASSERT_EQ(mkdir(m_bin.File("empty").c_str(), 0755), 0);
    m_path = getenv("PATH");
    setenv("PATH", (m_bin.File("empty") + "::" + m_bin.path()).c_str(), 1);
    setenv("ZT_TEST_RECORDS", m_records.path().c_str(), 1);
    // The test process sets LD_LIBRARY_PATH, but Expected requires each started program to see it
    // empty.
    setenv("LD_LIBRARY_PATH", "/not/for/children", 1);
    m_opener = Create<ztIShellExecute>(ZT_SHELL_EXECUTE_CONTRACTID);
  }
  // The opener is released before the base TearDown runs, and PATH is set back to its saved value.
  void TearDown() override {
    m_opener = nullptr;
    setenv("PATH", m_path.c_str(), 1);
    ztBridgeTest::TearDown();
  }

  // A program that writes its arguments, then LD_LIBRARY_PATH, each followed by a NUL, into
  // the records directory under its own name.
  void Install(const std::string& name) {
    // The record is written to a ".part" file and then renamed, so RecordOf never reads half of
    // it. ${LD_LIBRARY_PATH-unset} tells an unset variable apart from an empty one.
    const std::string script =
        "#!/bin/sh\n"
        "r=\"$ZT_TEST_RECORDS/" +
        name +
        "\"\n"
        "for a in \"$0\" \"$@\" \"LD_LIBRARY_PATH=${LD_LIBRARY_PATH-unset}\"; do\n"
        "  printf '%s\\0' \"$a\"\n"
        "done > \"$r.part\"\n"
        "/bin/mv \"$r.part\" \"$r\"\n";
    ASSERT_EQ(chmod(m_bin.Write(name, script).c_str(), 0755), 0);
  }

  // The record of program once it has run (waiting for it a few seconds), split at the NULs.
  std::vector<std::string> RecordOf(const std::string& name) {
    const std::string path = m_records.File(name);
    // Waits up to 500 times 10 ms, about five seconds, because the program may still be running
    // when the opener returns.
    for (int i = 0; i < 500 && access(path.c_str(), F_OK) != 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> fields;
    const std::string record = ztReadFile(path);
    // A field is taken only when a NUL ends it, so any text after the last NUL is dropped.
    for (size_t start = 0, end; (end = record.find('\0', start)) != std::string::npos;
         start = end + 1) {
      fields.push_back(record.substr(start, end - start));
    }
    return fields;
  }

  // The expected record is $0 as m_bin's full path of the program, then the given arguments, then
  // an empty LD_LIBRARY_PATH.
  std::vector<std::string> Expected(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), m_bin.File(name));
    arguments.push_back("LD_LIBRARY_PATH=");
    return arguments;
  }

  ztTempDir m_bin;
  ztTempDir m_records;
  std::string m_path;
  nsCOMPtr<ztIShellExecute> m_opener;
};

TEST_F(ShellExecuteTest, TheFirstAvailableProgramOfTheGroupGetsTheTarget) {
  const struct {
    std::vector<std::string> installed;
    const char* target;
    const char* started;
    std::vector<std::string> arguments;
  } cases[] = {
      {{"xpdf", "gv", "xdg-open"}, "file:///home/u/a.pdf", "gv", {"/home/u/a.pdf"}},
      {{"abiword", "soffice"}, "/srv/budget.xls", "soffice", {"/srv/budget.xls"}},
      {{"netscape", "xdg-open"},
       "http://example.org/?a=1&b=2",
       "netscape",
       {"--new-window", "http://example.org/?a=1&b=2"}},
      {{"opera", "mozilla"}, "/srv/page.htm", "opera", {"/srv/page.htm"}},
      {{"xdg-open"}, "/srv/slides.eps", "xdg-open", {"/srv/slides.eps"}},
  };
  // Programs and records are removed after each case, so one case's programs cannot answer the
  // next.
  for (const auto& c : cases) {
    for (const std::string& name : c.installed) Install(name);
    EXPECT_EQ(m_opener->ShellExecute("open", c.target), NS_OK) << c.target;
    EXPECT_EQ(RecordOf(c.started), Expected(c.started, c.arguments)) << c.target;
    for (const std::string& name : c.installed) {
      unlink(m_bin.File(name).c_str());
      unlink(m_records.File(name).c_str());
    }
  }
}

TEST_F(ShellExecuteTest, TargetsNoGroupHandlesFail) {
  Install("xdg-open");
  const struct {
    const char* target;
    nsresult status;
  } cases[] = {
      {"/tmp/notes.txt", NS_ERROR_FAILURE},  {"/tmp/report.PDF", NS_ERROR_FAILURE},
      {"/tmp/README", NS_ERROR_INVALID_ARG}, {"/tmp/v1.2/README", NS_ERROR_INVALID_ARG},
      {"file://", NS_ERROR_INVALID_ARG},     {"-remote=evil", NS_ERROR_INVALID_ARG},
  };
  for (const auto& c : cases) EXPECT_EQ(m_opener->ShellExecute("open", c.target), c.status);
  EXPECT_EQ(m_opener->ShellExecute("open", nullptr), NS_ERROR_NULL_POINTER);
  EXPECT_EQ(access(m_records.File("xdg-open").c_str(), F_OK), -1);
}

// With no program installed, even a handled PDF or URL fails.
TEST_F(ShellExecuteTest, WithoutAnyProgramOpeningFails) {
  EXPECT_EQ(m_opener->ShellExecute("open", "/home/u/a.pdf"), NS_ERROR_FAILURE);
  EXPECT_EQ(m_opener->ShellExecute("open", "http://example.org/"), NS_ERROR_FAILURE);
}

// The path holds quotes, spaces, $( ), backquotes, ';', '&' and '|'. Any shell reading it would
// create the marker, so the record must show the path as one argument and the marker must stay
// absent.
TEST_F(ShellExecuteTest, AHostilePathArrivesAsOneArgumentAndRunsNothing) {
  Install("acroread");
  const std::string marker = m_records.File("ran");
  const std::string target =
      "/tmp/a b 'c\" $(touch " + marker + ")`touch " + marker + "`;touch " + marker + ";&|.pdf";
  nsCOMPtr<nsILocalFile> file = ztLocalFile::FromPath(target);
  ASSERT_EQ(m_opener->OpenFile(file.get(), 0), NS_OK);
  EXPECT_EQ(RecordOf("acroread"), Expected("acroread", {target}));
  EXPECT_EQ(access(marker.c_str(), F_OK), -1) << "a shell ran part of the path";
  EXPECT_EQ(m_opener->OpenFile(nullptr, 0), NS_ERROR_NULL_POINTER);
}

// The service is named by its contract and interface, and the arguments go as a JSON array; a
// status of 0 in the answer is NS_OK.
TEST_F(ShellExecuteTest, ScriptsOpenDocumentsThroughTheGateway) {
  Install("xpdf");
  ztScriptGateway gateway;
  nlohmann::json answer =
      nlohmann::json::parse(gateway.Call(nlohmann::json({{"contract", ZT_SHELL_EXECUTE_CONTRACTID},
                                                         {"service", true},
                                                         {"interface", "ztIShellExecute"},
                                                         {"method", "ShellExecute"},
                                                         {"args", {"open", "/srv/a.ps"}}})
                                             .dump()));
  EXPECT_EQ(answer["status"], 0) << answer;
  EXPECT_EQ(RecordOf("xpdf"), Expected("xpdf", {"/srv/a.ps"}));
}

}  // namespace
