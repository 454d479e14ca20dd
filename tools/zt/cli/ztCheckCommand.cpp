// zt check: whether a work is intact, each damaged file named.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztTool.h"
#include "tools/zt/work/ZTWorkChecker.h"

namespace {

// "intact" is true exactly when the damage list is empty. Each damaged file becomes an object of
// "file" and "reason", beside the counts and the three flags.
void PrintJson(const ZTWorkChecker& checker) {
  nlohmann::json damaged = nlohmann::json::array();
  for (const ZTWorkDamage& damage : checker.GetDamage()) {
    damaged.push_back({{"file", damage.m_file}, {"reason", damage.m_reason}});
  }
  ztTool::PrintJson({{"intact", checker.GetDamage().empty()},
                     {"checksums", checker.HasChecksums()},
                     {"files", checker.GetFileCount()},
                     {"tables", checker.GetTableCount()},
                     {"terminated_media", checker.HasTerminatedMedia()},
                     {"autocomplete", checker.HasAutoComplete()},
                     {"damaged", damaged}});
}

// Prints one line per damaged file, then a note for each missing feature, then a summary. With two
// damaged files out of 12 checksummed and 5 tables it reads "WORK: 2 damaged files (12 files
// checksummed, 5 tables read)". With no checksums recorded it names only the tables read.
void PrintText(const std::string& work, const ZTWorkChecker& checker) {
  for (const ZTWorkDamage& damage : checker.GetDamage()) {
    ztTool::Print(damage.m_file + ": " + damage.m_reason + "\n");
  }
  const std::string checked =
      (checker.HasChecksums() ? std::to_string(checker.GetFileCount()) + " files checksummed, "
                              : std::string("no checksums recorded, ")) +
      std::to_string(checker.GetTableCount()) + " tables read";
  if (!checker.HasTerminatedMedia()) {
    ztTool::Print(
        "note: compiled before media files kept a final NUL byte; served pictures and "
        "sounds lose their last byte: rebuild the work\n");
  }
  if (!checker.HasAutoComplete()) {
    ztTool::Print(
        "note: compiled without autocomplete tables; the reader suggests no headwords while "
        "one is typed: rebuild the work\n");
  }
  const size_t count = checker.GetDamage().size();
  ztTool::Print(work + ": " +
                (count ? std::to_string(count) + (count == 1 ? " damaged file" : " damaged files")
                       : std::string("intact")) +
                " (" + checked + ")\n");
}

}  // namespace

int ztCheckCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseArguments(argc, argv, 1, "check takes WORK", &line);
  if (rc) return rc;
  const bool json = line.Has("--json");
  const std::string& work = line.m_positional[0];
  ZTWorkChecker checker;
  // A work that cannot be checked at all fails here, in JSON when asked, before anything is
  // printed.
  if ((rc = checker.Check(work))) return ztTool::Fail("could not check the work " + work, rc, json);
  if (json) {
    PrintJson(checker);
  } else {
    PrintText(work, checker);
  }
  // Any damaged file makes the exit status `kZtExitFailed`, even though the report itself was
  // printed.
  return checker.GetDamage().empty() ? kZtExitOk : kZtExitFailed;
}
