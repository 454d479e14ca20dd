// The name lyn shows to the user and to other instances, and its version.
#ifndef LAUNCHER_ZTLAUNCHERVERSION_H_
#define LAUNCHER_ZTLAUNCHERVERSION_H_

#define ZT_APP_NAME "lyn"
#define ZT_APP_VERSION "1.8.0.7"

#endif  // LAUNCHER_ZTLAUNCHERVERSION_H_
