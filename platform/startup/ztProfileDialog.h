// The profile manager's dialog: a list of the profiles to pick from and a field to name a new
// one. True with *chosen set when the user confirms a choice; false when cancelled.
#ifndef PLATFORM_STARTUP_ZTPROFILEDIALOG_H_
#define PLATFORM_STARTUP_ZTPROFILEDIALOG_H_

#include <string>
#include <vector>

bool ztRunProfileDialog(const std::vector<std::string>& profiles, const std::string& current,
                        std::string* chosen);

#endif  // PLATFORM_STARTUP_ZTPROFILEDIALOG_H_
