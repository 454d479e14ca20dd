// zt: compiles and imports reference works and reads them from the terminal.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztTool.h"

namespace {

// Printed to stdout for --help or -h and to stderr when no command is given. The adjacent literals
// join into one string.
const char kUsage[] =
    "usage: zt COMMAND [ARGUMENTS] [--verbose]\n"
    "\n"
    "  zt build SOURCE OUT [--memory SIZE] compile a source directory into the work OUT\n"
    "  zt import dictd INDEX DICT OUT      import a dictd database (.index, .dict or .dict.dz)\n"
    "  zt import stardict IFO OUT          import a StarDict dictionary (.ifo beside .idx, "
    ".dict[.dz])\n"
    "                                      (build and import: --memory 512M keeps the index's\n"
    "                                      postings within a quarter of SIZE, 1G by default)\n"
    "  zt lookup WORK WORD [--mode exact|begins|ends|wildcard|regex] [--case-sensitive]\n"
    "                      [--limit N] [--json]\n"
    "                                      headwords, accent- and case-insensitive by default\n"
    "  zt search WORK QUERY [--limit N] [--json]\n"
    "                                      full-text search: words, wildcards ? and *, "
    "\"phrases\",\n"
    "                                      or, and, not, near, before (left to right)\n"
    "  zt show WORK (HEADWORD | --path PATH | --doc N) [--query Q] [--html]\n"
    "                                      an article, the hits of Q highlighted\n"
    "  zt info WORK                        the work's description, tables and sizes\n"
    "  zt check WORK [--json]              every file of the work against its checksum, and\n"
    "                                      the tables' structure; names each damaged file\n"

    "  zt spell LANG WORD [--json]         spelling check and suggestions (GNU Aspell)\n"
    "  zt read WORK                        the interactive reader: a word shows its article\n"
    "                                      (Tab completes), /QUERY searches, N opens result N\n"
    "  zt url URL [--out FILE] [--path DIRS]\n"
    "                                      the page of a zt:// URL (content type on stderr);\n"
    "                                      its works are looked for in DIRS (default .)\n"
    "\n"
    "  --verbose shows the engine's own log lines; --help and --version print and exit.\n";

}  // namespace

namespace {

// Requires argc >= 2, which main checks first. argv[1] is matched by exact name against the table,
// and the matching handler gets the full argc and argv, so it parses its own arguments and flags.
int RunCommand(int argc, char** argv) {
  const std::string command = argv[1];
  const struct {
    const char* m_pcName;
    int (*m_pRun)(int, char**);
  } kCommands[] = {
      {"build", ztBuildCommand},   {"import", ztImportCommand}, {"lookup", ztLookupCommand},
      {"search", ztSearchCommand}, {"show", ztShowCommand},     {"info", ztInfoCommand},
      {"spell", ztSpellCommand},   {"read", ztReadCommand},     {"check", ztCheckCommand},
      {"url", ztUrlCommand}};
  for (const auto& c : kCommands) {
    // The first match wins. A flag given before the command, as in "zt --verbose build", leaves
    // argv[1] equal to "--verbose", which names no command.
    if (command == c.m_pcName) return c.m_pRun(argc, argv);
  }
  // Unknown names fall through to ztTool::Usage, whose value becomes the exit status.
  return ztTool::Usage("unknown command " + command);
}

}  // namespace

// Scans every argument before dispatch, so --help, -h or --version anywhere, even after a command,
// wins and returns before ztTool::Start is called.
int main(int argc, char** argv) {
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return kZtExitOk;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zt %s\n", ZT_VERSION);
      return kZtExitOk;
    }
    // --verbose is recognised in any position but is not removed from argv, so the commands see it
    // as well.
    verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;
  }
  // Only the program name was given: the usage text goes to stderr with the usage status.
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return kZtExitUsage;
  }
  // Receives the program name and the verbosity before any command runs.
  ztTool::Start(argv[0], verbose);
  // Nothing the commands call should throw; should it still happen (memory exhausted), the
  // tool ends with its own sentence rather than an abort.
  try {
    return RunCommand(argc, argv);
  } catch (const std::exception& error) {
    // A standard exception's message is kept after the "internal error: " prefix; any other thrown
    // value gets the bare sentence.
    return ztTool::Fail(std::string("internal error: ") + error.what(), kZtExitFailed, false);
  } catch (...) {
    return ztTool::Fail("internal error", kZtExitFailed, false);
  }
}
