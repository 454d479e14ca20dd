// The engine's last message: the last line of the console log.
#ifndef TOOLS_ZT_WORK_ZTLASTLOGLINE_H_
#define TOOLS_ZT_WORK_ZTLASTLOGLINE_H_

#include <string>

// The last line the console log holds, without its line feed; "" when it holds none.
std::string ztLastLogLine();

#endif  // TOOLS_ZT_WORK_ZTLASTLOGLINE_H_
