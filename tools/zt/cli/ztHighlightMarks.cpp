/*
 * Turns a snippet's `<mark>` and `</mark>` tags into bold reverse video on a terminal and into
 * square brackets otherwise.
 */
#include "tools/zt/cli/ztHighlightMarks.h"

#include <utility>

#include "tools/zt/cli/ztTool.h"

const char* ztMarkOpen() {
  return ztTool::IsTerminal() ? "\x1b[1;7m" : "[";
}

const char* ztMarkClose() {
  return ztTool::IsTerminal() ? "\x1b[0m" : "]";
}

std::string ztMarked(std::string text) {
  const std::pair<std::string, std::string> kMarks[] = {{"<mark>", ztMarkOpen()},
                                                        {"</mark>", ztMarkClose()}};
  for (const auto& mark : kMarks) {
    // Searching resumes after the inserted text, so a replacement is never scanned again.
    for (size_t at = text.find(mark.first); at != std::string::npos;
         at = text.find(mark.first, at + mark.second.size())) {
      text.replace(at, mark.first.size(), mark.second);
    }
  }
  return text;
}
