// ztNativeAppSupport: what lyn does for the platform on this desktop: it holds the splash,
// which the observers of start-up reach through ztISplashScreen, and takes it down when the
// first window is shown.
#ifndef LAUNCHER_ZTNATIVEAPPSUPPORT_H_
#define LAUNCHER_ZTNATIVEAPPSUPPORT_H_

#include <memory>

#include "launcher/ztSplashWindow.h"
#include "platform/startup/ztISplashScreen.h"
#include "platform/xpcom/nsIObserver.h"
#include "platform/xpcom/ztSupports.h"

class ztNativeAppSupport final : public ztSupports<ztISplashScreen, nsIObserver> {
 public:
  NS_DECL_ZTISPLASHSCREEN
  NS_DECL_NSIOBSERVER

  // Watches for the first window; false when the platform's observer service is missing.
  bool Start();

 private:
  ~ztNativeAppSupport() override = default;

  std::unique_ptr<ztSplashWindow> m_splash;
};

#endif  // LAUNCHER_ZTNATIVEAPPSUPPORT_H_
