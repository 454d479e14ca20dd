// What every command shares: --help, --version, usage errors, the engine's log kept out of
// the output unless --verbose, and the engine modules found without ZT_COM_PATH.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

// Both "--help" and "-h" print the usage to stdout with a "  zt NAME " line for each command
// checked. "--version" still answers when it follows a command name, printing one line that begins
// "zt ".
TEST(ztTool, PrintsHelpAndVersion) {
  for (const char* flag : {"--help", "-h"}) {
    const ztToolRun run = ztRunTool({flag});
    EXPECT_EQ(run.m_iStatus, 0);
    EXPECT_EQ(run.m_out.rfind("usage: zt COMMAND", 0), 0u) << run.m_out;
    for (const char* command :
         {"build", "import", "lookup", "search", "show", "info", "spell", "read"}) {
      EXPECT_NE(run.m_out.find(std::string("  zt ") + command + " "), std::string::npos) << command;
    }
  }
  const ztToolRun version = ztRunTool({"lookup", "--version"});
  EXPECT_EQ(version.m_iStatus, 0);
  EXPECT_EQ(version.m_out.rfind("zt ", 0), 0u);
  EXPECT_EQ(ztLines(version.m_out).size(), 1u);
}

TEST(ztTool, RefusesUnknownCommandsInOneSentence) {
  // With no arguments the usage goes to stderr with status 2. An unknown command gets one exact
  // sentence and no stdout.
  const ztToolRun none = ztRunTool({});
  EXPECT_EQ(none.m_iStatus, 2);
  EXPECT_EQ(none.m_err.rfind("usage: zt COMMAND", 0), 0u);
  const ztToolRun unknown = ztRunTool({"frobnicate"});
  EXPECT_EQ(unknown.m_iStatus, 2);
  EXPECT_EQ(unknown.m_err, "zt: unknown command frobnicate (see zt --help)\n");
  EXPECT_EQ(unknown.m_out, "");
}

// Damaged names reach the output (here a work's directory quoted in the error): every byte
// outside a well-formed UTF-8 sequence is printed as U+FFFD, in JSON and in text alike.
TEST(ztTool, PrintsInvalidUtf8AsReplacementCharacters) {
  // Each case pairs a directory name with the text the error must quote for it. The first name is
  // valid and must come through unchanged.
  const struct {
    const char* m_pcName;
    const char* m_pcPrinted;
  } kCases[] = {
      {"plain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "plain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"stray \xFF\x80", "stray \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"past U+10FFFF \xF4\x90\x80\x80",
       "past U+10FFFF \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"cut \xE2\x82 short", "cut \xEF\xBF\xBD short"},
  };
  // The work lies under "/nowhere", so lookup fails with status 1 and quotes the path. This is
  // checked in the JSON error and in the text on stderr.
  for (const auto& c : kCases) {
    const std::string work = std::string("/nowhere/") + c.m_pcName;
    const ztToolRun json = ztRunTool({"lookup", work, "cafe", "--json"});
    EXPECT_EQ(json.m_iStatus, 1) << c.m_pcName << json.m_err;
    // Parsing without exceptions turns malformed output into a discarded value, so the next
    // assertion reports it instead of the parser throwing.
    const auto parsed = nlohmann::json::parse(json.m_out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << json.m_out;
    EXPECT_NE(parsed["error"].get<std::string>().find(std::string("/nowhere/") + c.m_pcPrinted),
              std::string::npos)
        << parsed["error"];
    const ztToolRun text = ztRunTool({"lookup", work, "cafe"});
    EXPECT_NE(text.m_err.find(std::string("/nowhere/") + c.m_pcPrinted), std::string::npos)
        << text.m_err;
  }
}

// The same failing search writes one stderr line quietly. With `--verbose` it writes more lines,
// still ending with that same sentence and still exiting with 1.
TEST(ztTool, ShowsTheEngineLogOnlyWhenVerbose) {
  const std::vector<std::string> args = {"search", ztSampleWork(), "\"unclosed"};
  const ztToolRun quiet = ztRunTool(args);
  EXPECT_EQ(ztLines(quiet.m_err).size(), 1u) << quiet.m_err;
  std::vector<std::string> verboseArgs = args;
  verboseArgs.push_back("--verbose");
  const ztToolRun verbose = ztRunTool(verboseArgs);
  EXPECT_EQ(verbose.m_iStatus, 1);
  EXPECT_GT(ztLines(verbose.m_err).size(), 1u) << verbose.m_err;
  EXPECT_EQ(ztLines(verbose.m_err).back(), ztLines(quiet.m_err).back());
}

TEST(ztTool, FindsItsEngineModulesByItself) {
  ztToolOptions options;
  // `m_bOwnModulePath` makes the tool locate its engine modules itself. The lookup must still list
  // both "creme" and "crème", each followed by a tab and "creme".
  options.m_bOwnModulePath = true;
  const ztToolRun run = ztRunTool({"lookup", ztSampleWork(), "creme"}, options);
  EXPECT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(run.m_out, "creme\tcreme\ncrème\tcreme\n");
}

}  // namespace
