// ztDirectoryService: the directories of the process as nsIFile objects. "CurProcD" is the
// directory of the running program unless set otherwise; "ProfD" is the profile directory,
// $XDG_DATA_HOME (else ~/.local/share) + "/ztreader/profiles/" + the profile name ($ZT_PROFILE,
// else "default"), created when first asked for. Any key may be set to another file.
#ifndef PLATFORM_XPCOM_ZTDIRECTORYSERVICE_H_
#define PLATFORM_XPCOM_ZTDIRECTORYSERVICE_H_

#include <map>
#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIFile.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/ztSupports.h"

class ztDirectoryService final : public ztSupports<nsIProperties> {
 public:
  NS_DECL_NSIPROPERTIES

  // The directory of the running program; empty when it cannot be found.
  static std::string ProgramDirectory();
  // The profile directory the service answers by default.
  static std::string DefaultProfileDirectory();

 private:
  ~ztDirectoryService() override = default;
  // The file of a key the service knows without being told, or null.
  nsIFile* MakeDefault(const std::string& key);

  std::map<std::string, nsCOMPtr<nsIFile>> m_files;
};

#endif  // PLATFORM_XPCOM_ZTDIRECTORYSERVICE_H_
