// lyn's usage text: the toolkit's X11 options, lyn's own, then one line per entry of the
// command-line service's category of argument handlers (handlerLines).
#ifndef LAUNCHER_ZTUSAGETEXT_H_
#define LAUNCHER_ZTUSAGETEXT_H_

#include <string>

std::string ztUsageText(const std::string& program, const std::string& handlerLines);

#endif  // LAUNCHER_ZTUSAGETEXT_H_
