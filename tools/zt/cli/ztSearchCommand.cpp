// zt search: full-text queries ranked by pertinence.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztHighlightMarks.h"
#include "tools/zt/cli/ztTool.h"
#include "tools/zt/cli/ztWorkArguments.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztSearchJson.h"

int ztSearchCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseArguments(argc, argv, 2, "search takes WORK and QUERY", &line, {"--limit"});
  if (rc) return rc;
  PRUint32 limit = 0;
  // --limit defaults to 20 and must be positive.
  if (!ztParseLimit(line, &limit)) return ztTool::Usage("--limit takes a positive number");
  const bool json = line.Has("--json");
  ZTWork work;
  if ((rc = ztOpenWork(line.m_positional[0], json, &work))) return rc;
  std::vector<ZTWorkHit> hits;
  PRUint32 total = 0;
  // Cleared first so that a failure reports only this search's engine message.
  ztTool::ClearEngineLog();
  if ((rc = work.Search(line.m_positional[1], limit, &total, &hits))) {
    return ztTool::Fail("could not search for " + line.m_positional[1], rc, json);
  }
  // JSON output is built whole by ztSearchJson and replaces the plain listing.
  if (json) {
    ztTool::PrintJson(ztSearchJson(total, hits));
    return kZtExitOk;
  }
  ztTool::Printf("%u found\n", total);
  for (size_t i = 0; i < hits.size(); ++i) {
    // Numbering starts at 1. Each line gives the title, path, document number and score, and the
    // snippet follows with its hits marked.
    ztTool::Printf("%zu. %s  (%s, doc %u, score %u)\n   %s\n", i + 1, hits[i].m_title.c_str(),
                   hits[i].m_path.c_str(), hits[i].m_uDocument, hits[i].m_uScore,
                   ztMarked(hits[i].m_snippet).c_str());
  }
  return kZtExitOk;
}
