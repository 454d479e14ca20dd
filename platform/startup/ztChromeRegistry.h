// ztChromeRegistry: the application's own pages, under "CurProcD"/chrome. A URL
// chrome://<package>/<part>/<path> names chrome/<package>/content/<path>,
// chrome/<package>/locale/<UI locale>/<path> or chrome/<package>/skin/<skin>/<path>. In
// content pages the entities "&name;" are replaced by the strings of
// chrome/<package>/locale/<UI locale>/<package>.properties ("name=text" lines, '#' comments),
// escaped for HTML; "&locale.ui;" and "&locale.content;" give the selected locales.
// The locales shipped are the folders of chrome/lyn/locale; "en-US" is selected at first.
#ifndef PLATFORM_STARTUP_ZTCHROMEREGISTRY_H_
#define PLATFORM_STARTUP_ZTCHROMEREGISTRY_H_

#include <map>
#include <string>

#include "platform/startup/ztIChromeRegistry.h"
#include "platform/xpcom/ztSupports.h"

class ztChromeRegistry final : public ztSupports<ztIChromeRegistry> {
 public:
  NS_DECL_ZTICHROMEREGISTRY

  // Finds the chrome folder beside the program.
  nsresult InitComponent();

  // The locale shipped that answers a request such as "fr_FR.UTF-8"; empty when none does.
  static std::string Match(const std::string& requested, const std::string& chromeDir);

 private:
  ~ztChromeRegistry() override = default;
  // The strings of package in the UI locale.
  const std::map<std::string, std::string>& Strings(const std::string& package);
  std::string Substitute(const std::string& package, const std::string& page);

  std::string m_sChromeDir;
  std::string m_sUILocale = "en-US";
  std::string m_sContentLocale = "en-US";
  std::string m_sSkin = "classic";
  std::map<std::string, std::map<std::string, std::string>> m_strings;  // by package
};

#endif  // PLATFORM_STARTUP_ZTCHROMEREGISTRY_H_
