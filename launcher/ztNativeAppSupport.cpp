/*
 * Implements the splash-screen interface on one lazily created ztSplashWindow. Once Start has
 * registered this object for the window-shown topic, Observe takes the splash down when that topic
 * arrives.
 */
#include "launcher/ztNativeAppSupport.h"

#include <cstring>

#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/nsIObserverService.h"

bool ztNativeAppSupport::Start() {
  nsCOMPtr<nsIObserverService> observers =
      ztServiceOf<nsIObserverService>(ZT_OBSERVER_SERVICE_CONTRACTID);
  return observers && NS_SUCCEEDED(observers->AddObserver(this, ZT_TOPIC_WINDOW_SHOWN, PR_FALSE));
}

nsresult ztNativeAppSupport::Show() {
  // A second Show keeps the window already up rather than making another.
  if (!m_splash) {
    m_splash = std::make_unique<ztSplashWindow>();
    m_splash->Show();
  }
  return NS_OK;
}

nsresult ztNativeAppSupport::Hide() {
  // Resetting destroys the splash window, and does nothing when there is none.
  m_splash.reset();
  return NS_OK;
}

nsresult ztNativeAppSupport::ShowStatus(const char* status) {
  // A null status is rejected even when no splash exists.
  if (!status) return NS_ERROR_INVALID_ARG;
  if (m_splash) m_splash->SetStatus(status);
  return NS_OK;
}

nsresult ztNativeAppSupport::Observe(nsISupports* /*subject*/, const char* topic,
                                     const PRUnichar* /*data*/) {
  if (topic && std::strcmp(topic, ZT_TOPIC_WINDOW_SHOWN) == 0) Hide();
  return NS_OK;
}
