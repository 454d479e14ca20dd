// ztAppStartup: the application's event loop, GLib's main loop. Run returns when Quit is
// called, also when Quit came first.
#ifndef PLATFORM_STARTUP_ZTAPPSTARTUP_H_
#define PLATFORM_STARTUP_ZTAPPSTARTUP_H_

#include <glib.h>

#include "platform/startup/ztIAppStartup.h"
#include "platform/xpcom/ztSupports.h"

class ztAppStartup final : public ztSupports<ztIAppStartup> {
 public:
  NS_DECL_ZTIAPPSTARTUP

 private:
  ~ztAppStartup() override;

  GMainLoop* m_pLoop = nullptr;
  bool m_bQuit = false;
};

#endif  // PLATFORM_STARTUP_ZTAPPSTARTUP_H_
