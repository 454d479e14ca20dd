// ztCommandLineService: the program's arguments checked against the options it accepts: those
// of the program, given with AcceptOption, and the category of argument handlers, which holds
// the platform's own (profiles, locales, "-chrome") and those other components add.
#ifndef PLATFORM_STARTUP_ZTCOMMANDLINESERVICE_H_
#define PLATFORM_STARTUP_ZTCOMMANDLINESERVICE_H_

#include <string>
#include <vector>

#include "platform/startup/ztArgumentList.h"
#include "platform/startup/ztICommandLineService.h"
#include "platform/xpcom/ztSupports.h"

class ztCommandLineService final : public ztSupports<ztICommandLineService> {
 public:
  NS_DECL_ZTICOMMANDLINESERVICE

  // Fills the category with the platform's own handlers.
  nsresult InitComponent();

 private:
  struct Handler {
    std::string name;
    bool takesURL;
    std::string help;
  };

  ~ztCommandLineService() override = default;
  void AddHandler(const char* name, ztArgumentList::Arity arity, bool takesURL, const char* help);

  ztArgumentList m_args;
  std::vector<Handler> m_handlers;
  bool m_bInitialized = false;
};

#endif  // PLATFORM_STARTUP_ZTCOMMANDLINESERVICE_H_
