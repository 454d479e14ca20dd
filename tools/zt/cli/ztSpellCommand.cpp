// zt spell: whether a word is spelt right, with GNU Aspell's suggestions.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "modules/speller/ZTSpellResult.h"
#include "modules/speller/ZTSpeller.h"
#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztTool.h"

int ztSpellCommand(int argc, char** argv) {
  ztCommandLine line;
  // No options are named, so only the parser's own --json and --verbose are accepted.
  int rc = ztParseCommandLine(argc, argv, 2, {}, {}, &line);
  if (rc) return rc;
  if (line.m_positional.size() != 2) return ztTool::Usage("spell takes LANG and WORD");
  const bool json = line.Has("--json");
  ZTSpeller speller;
  ZTSpellResult result;
  const std::string& lang = line.m_positional[0];
  const std::string& word = line.m_positional[1];
  long code = 0;
  // Quietly sends standard output away while the speller starts, so its printing does not mix with
  // the tool's. The result is captured in code because Quietly's return value is ignored here.
  ztTool::Quietly(
      [&] { return static_cast<int>(code = speller.GetReadyWithLang(nullptr, lang.c_str())); });
  if (code) {
    return ztTool::Fail("no speller for the language " + lang, static_cast<int>(code), json);
  }
  ztTool::Quietly([&] { return static_cast<int>(code = speller.Check(word.c_str(), &result)); });
  if (code) return ztTool::Fail("could not check " + word, static_cast<int>(code), json);
  // The speller prints its notes on standard output, even while its suggestions are read.
  std::vector<std::string> suggestions;
  ztTool::Quietly([&] {
    // Suggestions are read only for a word found incorrect; a correct word leaves the list empty.
    for (long i = 0; !result.IsCorrect() && i < result.GetNbSuggestions(); ++i) {
      suggestions.push_back(result.GetSuggestion(i));
    }
    return 0;
  });
  // JSON output is a single object holding word, correct and suggestions.
  if (json) {
    ztTool::PrintJson(
        {{"word", word}, {"correct", result.IsCorrect()}, {"suggestions", suggestions}});
  } else if (result.IsCorrect()) {
    ztTool::Printf("%s: correct\n", word.c_str());
  } else {
    // For example, two suggestions print "wrod: not found; suggestions: word, wood", with a
    // newline after the last suggestion.
    ztTool::Printf("%s: not found%s", word.c_str(), suggestions.empty() ? "\n" : "; suggestions:");
    for (size_t i = 0; i < suggestions.size(); ++i) {
      ztTool::Printf(" %s%s", suggestions[i].c_str(), i + 1 < suggestions.size() ? "," : "\n");
    }
  }
  return kZtExitOk;
}
