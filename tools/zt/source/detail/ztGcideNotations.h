// GCIDE's dictd text writes in ASCII what it cannot print: accented and special letters as
// bracketed notations ("[e^]" for ĕ, "[ae]" for æ, "[root]" for √), and a headword's
// pronunciation between backslashes, its syllables cut by '*' and its stresses marked by '"'
// (primary) and '`' (secondary): "\Lex`i*cog"ra*pher\". These render them as Unicode text; the
// table is in docs/gcide-notations.md.
#ifndef TOOLS_ZT_SOURCE_DETAIL_ZTGCIDENOTATIONS_H_
#define TOOLS_ZT_SOURCE_DETAIL_ZTGCIDENOTATIONS_H_

#include <prtypes.h>

#include <string>
#include <vector>

// The text with every known notation replaced by its characters (UTF-8); brackets that are no
// notation ("[Obs.]", "[1913 Webster]") stay as written.
std::string ztGcideLetters(const std::string& text);

// The character a pronunciation mark ('*', '"', '`') is shown as, or null for another byte.
const char* ztGcideMark(char c);

// The characters that cut words in GCIDE's text besides the index's own: the backslash and
// the characters the marks are shown as.
std::vector<PRUint32> ztGcideSeparators();

#endif  // TOOLS_ZT_SOURCE_DETAIL_ZTGCIDENOTATIONS_H_
