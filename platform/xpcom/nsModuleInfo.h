// The static descriptor of a component library and NS_NewGenericModule2, which makes the
// library's module from it. A library exports only NSGetModule, which returns that module.
#ifndef PLATFORM_XPCOM_NSMODULEINFO_H_
#define PLATFORM_XPCOM_NSMODULEINFO_H_

#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsIModule.h"

struct nsModuleComponentInfo;

typedef nsresult (*NSConstructorProcPtr)(nsISupports* outer, const nsIID& iid, void** result);
// The constructor of an instance that holds a native object given to it (the instance takes
// its own reference to object), asked for iid: a class may register one beside its factory
// (ztRegisterHoldingConstructor) for callers that hand over objects of its kind.
typedef nsresult (*ztHoldingConstructorProc)(void* object, const nsIID& iid, void** result);
typedef nsresult (*NSRegisterSelfProcPtr)(nsIComponentManager* compMgr, nsIFile* location,
                                          const char* loaderStr, const char* type,
                                          const nsModuleComponentInfo* info);
typedef nsresult (*NSUnregisterSelfProcPtr)(nsIComponentManager* compMgr, nsIFile* location,
                                            const char* loaderStr,
                                            const nsModuleComponentInfo* info);
typedef void (*NSFactoryDestructorProcPtr)();
typedef nsresult (*NSGetInterfacesProcPtr)(PRUint32* count, nsIID*** array);
typedef nsresult (*NSGetLanguageHelperProcPtr)(PRUint32 language, nsISupports** helper);
typedef nsresult (*nsModuleConstructorProc)(nsIModule* module);
typedef void (*nsModuleDestructorProc)(nsIModule* module);

// One class of the library.
struct nsModuleComponentInfo {
  const char* mDescription;
  nsCID mCID;
  const char* mContractID;
  NSConstructorProcPtr mConstructor;
  NSRegisterSelfProcPtr mRegisterSelfProc;
  NSUnregisterSelfProcPtr mUnregisterSelfProc;
  NSFactoryDestructorProcPtr mFactoryDestructor;
  NSGetInterfacesProcPtr mGetInterfacesProc;
  NSGetLanguageHelperProcPtr mGetLanguageHelperProc;
  // Filled by the module with the class's class-info object while the module lives.
  nsIClassInfo** mClassInfoGlobal;
  PRUint32 mFlags;
};

#define NS_MODULEINFO_VERSION 0x15000

struct nsModuleInfo {
  PRUint32 mVersion;
  const char* mModuleName;
  const nsModuleComponentInfo* mComponents;
  PRUint32 mCount;
  nsModuleConstructorProc mCtor;
  nsModuleDestructorProc mDtor;
};

// A new module (one reference) serving the classes of info, which must outlive it;
// NS_ERROR_INVALID_ARG for a null info or another version.
NS_COM nsresult NS_NewGenericModule2(const nsModuleInfo* info, nsIModule** result);

// The export of every component library.
typedef nsresult (*nsGetModuleProc)(nsIComponentManager* compMgr, nsIFile* location,
                                    nsIModule** result);
#define NS_GET_MODULE_SYMBOL "NSGetModule"

#endif  // PLATFORM_XPCOM_NSMODULEINFO_H_
