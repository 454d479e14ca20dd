// zt build and zt import: sources and imported dictionaries compiled into works.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ztConsoleLog.h"
#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztTool.h"
#include "tools/zt/source/ZTDictdImporter.h"
#include "tools/zt/source/ZTSourceReader.h"
#include "tools/zt/source/ZTStarDictImporter.h"
#include "tools/zt/work/ZTWorkCompiler.h"

namespace {

// --memory SIZE: a number of bytes, or of kibibytes, mebibytes or gibibytes with K, M or G
// after it ("512M"); the default unless given. A usage error when SIZE is no such number or
// does not fit 64 bits.
int ParseMemory(const ztCommandLine& line, PRUint64* puBytes) {
  *puBytes = ZTWorkCompiler::kDefaultMemory;
  if (!line.Has("--memory")) return kZtExitOk;
  const std::string text = line.Get("--memory");
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  const std::string unit = text.substr(digits);
  const int shift = unit.empty() ? 0 : unit == "K" ? 10 : unit == "M" ? 20 : unit == "G" ? 30 : -1;
  if (digits > 0 && digits <= 15 && shift >= 0) {
    const PRUint64 number = std::stoull(text.substr(0, digits));
    *puBytes = number << shift;
    if (number > 0 && (*puBytes >> shift) == number) return kZtExitOk;
  }
  return ztTool::Usage("--memory takes a size: bytes, or a number followed by K, M or G");
}

// Compiles the entries of stream (of source's unless null) into out.
int Compile(const ZTSource& source, ZTEntryStream* pStream, const std::string& out,
            PRUint64 memory) {
  ZTWorkCompiler compiler;
  compiler.SetMemoryBudget(memory);
  compiler.SetProgress(ztTool::Progress);
  ZTCompileSummary summary;
  const int rc = pStream ? compiler.Compile(source, pStream, out, &summary)
                         : compiler.Compile(source, out, &summary);
  if (rc) return ztTool::Fail("could not compile " + out, rc, false);
  ztTool::Printf("%s: %u entries, %u headwords, %llu words indexed, %.1f MB, %.1f s\n", out.c_str(),
                 summary.m_uEntries, summary.m_uHeadwords,
                 static_cast<unsigned long long>(summary.m_uWordsIndexed),
                 static_cast<double>(summary.m_uBytes) / 1e6, summary.m_dSeconds);
  return kZtExitOk;
}

void PrintImport(const ZTImportSummary& summary) {
  ztTool::Printf(
      "imported: %u records read, %u entries kept, %u merged into others, %u about the database, "
      "%u variants\n",
      summary.m_uRead, summary.m_uKept, summary.m_uMerged, summary.m_uInfo, summary.m_uVariants);
}

}  // namespace

int ztBuildCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseArguments(argc, argv, 2, "build takes SOURCE and OUT", &line, {"--memory"});
  if (rc) return rc;
  PRUint64 memory = 0;
  if ((rc = ParseMemory(line, &memory)) != kZtExitOk) return rc;
  // The entries are read as they are compiled: a fault found in them fails the compile.
  ZTSourceReader reader;
  ZTSource source;
  ZTSourceStream stream;
  rc = reader.Open(line.m_positional[0], &source, &stream);
  if (rc) return ztTool::Fail("could not read the source " + line.m_positional[0], rc, false);
  return Compile(source, &stream, line.m_positional[1], memory);
}

int ztImportCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseCommandLine(argc, argv, 2, {"--memory"}, {}, &line);
  if (rc) return rc;
  PRUint64 memory = 0;
  if ((rc = ParseMemory(line, &memory)) != kZtExitOk) return rc;
  const std::vector<std::string>& args = line.m_positional;
  ZTSource source;
  ZTImportSummary summary;
  if (args.size() == 4 && args[0] == "dictd") {
    ZTDictdImporter importer;
    rc = importer.Import(args[1], args[2], &source, &summary);
  } else if (args.size() == 3 && args[0] == "stardict") {
    ZTStarDictImporter importer;
    rc = importer.Import(args[1], &source, &summary);
  } else {
    return ztTool::Usage("import takes dictd INDEX DICT OUT, or stardict IFO OUT");
  }
  if (rc) return ztTool::Fail("could not import " + args[1], rc, false);
  PrintImport(summary);
  return Compile(source, nullptr, args.back(), memory);
}
