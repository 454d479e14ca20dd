// The contract IDs of the platform's own components. Every contract ID of the system is the
// vendor prefix below, a slash and the component part with its version.
#ifndef PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_
#define PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_

#define ZT_CONTRACT_VENDOR "@ztreader.org"
#define ZT_CONTRACTID(part) ZT_CONTRACT_VENDOR "/" part

#define ZT_OBSERVER_SERVICE_CONTRACTID ZT_CONTRACTID("observer-service;1")
#define ZT_DIRECTORY_SERVICE_CONTRACTID ZT_CONTRACTID("file/directory_service;1")
#define ZT_LOCAL_FILE_CONTRACTID ZT_CONTRACTID("file/local;1")
#define ZT_PREF_SERVICE_CONTRACTID ZT_CONTRACTID("preferences-service;1")

// Keys of the directory service.
#define NS_XPCOM_CURRENT_PROCESS_DIR "CurProcD"
#define NS_APP_USER_PROFILE_50_DIR "ProfD"

#endif  // PLATFORM_XPCOM_ZTPLATFORMCONTRACTS_H_
