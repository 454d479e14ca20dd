// The contract IDs of the start-up services and the topics they notify.
#ifndef PLATFORM_STARTUP_ZTSTARTUPCONTRACTS_H_
#define PLATFORM_STARTUP_ZTSTARTUPCONTRACTS_H_

#include "platform/xpcom/ztPlatformContracts.h"

#define ZT_APP_STARTUP_CONTRACTID ZT_CONTRACTID("toolkit/app-startup;1")
#define ZT_COMMAND_LINE_SERVICE_CONTRACTID ZT_CONTRACTID("appshell/commandLineService;1")
#define ZT_WINDOW_WATCHER_CONTRACTID ZT_CONTRACTID("embedcomp/window-watcher;1")
#define ZT_CHROME_REGISTRY_CONTRACTID ZT_CONTRACTID("chrome/chrome-registry;1")
#define ZT_PROFILE_MANAGER_CONTRACTID ZT_CONTRACTID("profile/manager;1")
#define ZT_REMOTE_SERVICE_CONTRACTID ZT_CONTRACTID("toolkit/remote-service;1")

// Told when a window of the window watcher is first shown (subject null, data its number).
#define ZT_TOPIC_WINDOW_SHOWN "window-shown"

#endif  // PLATFORM_STARTUP_ZTSTARTUPCONTRACTS_H_
