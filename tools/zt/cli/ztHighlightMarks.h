// How the tool shows the highlighted words of snippets and articles.
#ifndef TOOLS_ZT_CLI_ZTHIGHLIGHTMARKS_H_
#define TOOLS_ZT_CLI_ZTHIGHLIGHTMARKS_H_

#include <string>

// The strings around a highlighted word: bold reverse video on a terminal, brackets otherwise.
const char* ztMarkOpen();
const char* ztMarkClose();
// A snippet's "<mark>" and "</mark>" replaced by those strings.
std::string ztMarked(std::string text);

#endif  // TOOLS_ZT_CLI_ZTHIGHLIGHTMARKS_H_
