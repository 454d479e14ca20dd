// ztWindowWatcher: opens the application's windows and keeps them by number; when the last
// one closes it ends the app-startup service's event loop. The first time a window is shown
// the observers of ZT_TOPIC_WINDOW_SHOWN are told.
#ifndef PLATFORM_STARTUP_ZTWINDOWWATCHER_H_
#define PLATFORM_STARTUP_ZTWINDOWWATCHER_H_

#include <map>
#include <memory>

#include "platform/startup/ztBrowserWindow.h"
#include "platform/startup/ztIWindowWatcher.h"
#include "platform/startup/ztWebContext.h"
#include "platform/xpcom/ztSupports.h"

class ztWindowWatcher final : public ztSupports<ztIWindowWatcher> {
 public:
  NS_DECL_ZTIWINDOWWATCHER

 private:
  ~ztWindowWatcher() override;
  void Shown(PRUint32 number);
  void Destroyed(PRUint32 number);
  ztBrowserWindow* Find(PRUint32 number) const;

  std::unique_ptr<ztWebContext> m_context;
  std::map<PRUint32, std::unique_ptr<ztBrowserWindow>> m_windows;
  PRUint32 m_uLastNumber = 0;
};

#endif  // PLATFORM_STARTUP_ZTWINDOWWATCHER_H_
