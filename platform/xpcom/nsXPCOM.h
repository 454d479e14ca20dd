// Starting and stopping the platform, and reaching its managers.
#ifndef PLATFORM_XPCOM_NSXPCOM_H_
#define PLATFORM_XPCOM_NSXPCOM_H_

#include "platform/xpcom/nsIComponentManager.h"
#include "platform/xpcom/nsIComponentRegistrar.h"
#include "platform/xpcom/nsIFile.h"
#include "platform/xpcom/nsIServiceManager.h"
#include "platform/xpcom/nsModuleInfo.h"

// Starts the platform: registers its own components, answers "CurProcD" with binDirectory
// (null: the directory of the running program), then loads the component libraries of
// "CurProcD"/components and of every directory of the process variable ZT_XPCOM_COMPONENT_PATH
// (':'-separated). *result (may be null) gets the service manager with one reference.
// NS_ERROR_ALREADY_INITIALIZED when it runs already.
NS_COM nsresult NS_InitXPCOM2(nsIServiceManager** result, nsIFile* binDirectory);
// Stops it (see ztComponentManager::Shutdown); servMgr, when given, is released first.
// NS_ERROR_NOT_INITIALIZED when it does not run.
NS_COM nsresult NS_ShutdownXPCOM(nsIServiceManager* servMgr);

// The managers of the running platform, with one reference; NS_ERROR_NOT_INITIALIZED when it
// does not run.
NS_COM nsresult NS_GetComponentManager(nsIComponentManager** result);
NS_COM nsresult NS_GetServiceManager(nsIServiceManager** result);
NS_COM nsresult NS_GetComponentRegistrar(nsIComponentRegistrar** result);

// Shortcuts through the running platform's managers.
NS_COM nsresult ztCreateInstance(const char* contractID, const nsIID& iid, void** result);
NS_COM nsresult ztGetService(const char* contractID, const nsIID& iid, void** result);

// Registers make as the holding constructor of class cid with manager (the platform's
// manager, during the registration of the module of cid: a register hook of its row);
// NS_ERROR_INVALID_ARG for another manager, NS_ERROR_UNEXPECTED outside that registration.
NS_COM nsresult ztRegisterHoldingConstructor(nsIComponentManager* manager, const nsCID& cid,
                                             ztHoldingConstructorProc make);
// The holding constructor of class cid in the running platform; null when the class has none
// or the platform does not run.
NS_COM ztHoldingConstructorProc ztHoldingConstructorOf(const nsCID& cid);
// A number that changes whenever an answer of ztHoldingConstructorOf may change (a class or a
// holding constructor registered, the platform started or stopped): a caller that keeps answers
// keeps them with the number and asks again once it differs.
NS_COM PRUint32 ztHoldingConstructorsVersion();

#endif  // PLATFORM_XPCOM_NSXPCOM_H_
