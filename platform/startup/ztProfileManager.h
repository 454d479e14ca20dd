// ztProfileManager: the user's profiles, the folders beside the directory service's "ProfD"
// (under $XDG_DATA_HOME/ztreader/profiles). The current profile is the one "ProfD" names;
// selecting another sets "ProfD" to it, so that services made afterwards (preferences) read
// the selected profile.
#ifndef PLATFORM_STARTUP_ZTPROFILEMANAGER_H_
#define PLATFORM_STARTUP_ZTPROFILEMANAGER_H_

#include <string>
#include <vector>

#include "platform/startup/ztIProfileManager.h"
#include "platform/xpcom/ztSupports.h"

class ztProfileManager final : public ztSupports<ztIProfileManager> {
 public:
  NS_DECL_ZTIPROFILEMANAGER

  // Finds the profiles' folder and the current profile.
  nsresult InitComponent();

  // Whether name may name a profile folder.
  static bool ValidName(const std::string& name);

 private:
  ~ztProfileManager() override = default;
  std::vector<std::string> Names() const;

  std::string m_sRoot;
  std::string m_sCurrent;
};

#endif  // PLATFORM_STARTUP_ZTPROFILEMANAGER_H_
