// Text made fit to print or to put in JSON: every ill-formed part of the UTF-8 (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a code point past U+10FFFF)
// becomes U+FFFD, one for each maximal ill-formed part as Unicode recommends (and as the JSON
// library does).
#ifndef TOOLS_ZT_CLI_ZTVALIDUTF8_H_
#define TOOLS_ZT_CLI_ZTVALIDUTF8_H_

#include <string>

std::string ztValidUtf8(const std::string& text);

#endif  // TOOLS_ZT_CLI_ZTVALIDUTF8_H_
