// zt read: the interactive reader.
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztLineEditor.h"
#include "tools/zt/cli/ztReader.h"
#include "tools/zt/cli/ztTool.h"
#include "tools/zt/cli/ztWorkArguments.h"
#include "tools/zt/work/ZTWork.h"

namespace {

// Cap on the headwords offered for one Tab completion; it becomes the limit of the begins-with
// lookup in ztReader::Complete.
const size_t kCompletionsMax = 200;

// Line editing handles characters, not bytes, only under a UTF-8 character type.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  // When the user's locale does not use a UTF-8 codeset, C.UTF-8 is tried for the character type
  // alone.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int ztReadCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseCommandLine(argc, argv, 2, {}, {}, &line);
  if (rc) return rc;
  if (line.m_positional.size() != 1) return ztTool::Usage("read takes WORK");
  ZTWork work;
  if ((rc = ztOpenWork(line.m_positional[0], false, &work))) return rc;
  // Called before the line editor is created, so the character type is already in place when the
  // editor starts.
  UseUtf8Characters();
  ztReader reader(&work);
  // The prompt is the work's name followed by "> ", or "zt> " when the work has no name. Tab
  // passes the typed text to reader.Complete.
  ztLineEditor editor(
      "zt", (work.GetName().empty() ? "zt" : work.GetName()) + "> ",
      [&reader](const std::string& typed) { return reader.Complete(typed, kCompletionsMax); });
  // The banner is printed only when the editor reports an interactive session.
  if (editor.IsInteractive()) {
    ztTool::Printf("%s — type a word, /query to search, ? for help\n", work.GetTitle().c_str());
  }
  // Runs until input ends (ReadLine returns false) or Handle returns false for :q or :quit.
  for (std::string typed; editor.ReadLine(&typed) && reader.Handle(typed);) {
  }
  return kZtExitOk;
}
