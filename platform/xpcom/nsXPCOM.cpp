/*
 * Keeps the running component manager in g_pManager and implements start, stop and the lookups
 * through it. NS_InitXPCOM2 creates the manager, registers the platform module, records the
 * program directory with the directory service, publishes the manager and then loads component
 * libraries. NS_ShutdownXPCOM shuts the manager down and unpublishes it. Each lookup fails with
 * NS_ERROR_NOT_INITIALIZED while g_pManager is null, and each change of g_pManager is followed by
 * ClassesChanged, so the holding-constructor version moves.
 */
#include "platform/xpcom/nsXPCOM.h"

#include <prenv.h>
#include <prio.h>

#include <new>
#include <sstream>
#include <string>

#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/ztComponentManager.h"
#include "platform/xpcom/ztDirectoryService.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPlatformModule.h"

namespace {

// Owns the reference taken just after creation in NS_InitXPCOM2; NS_ShutdownXPCOM drops it.
ztComponentManager* g_pManager = nullptr;

// The program directory as the directory service answers it.
std::string ProgramDirectory(nsIServiceManager* services) {
  nsCOMPtr<nsIProperties> directories;
  nsCOMPtr<nsIFile> dir;
  // If either the service or its current-process entry is missing, the result is an empty string,
  // and the caller then skips the program's own components directory.
  if (NS_FAILED(services->GetServiceByContractID(ZT_DIRECTORY_SERVICE_CONTRACTID,
                                                 NS_GET_IID(nsIProperties),
                                                 getter_VoidRefs(directories))) ||
      NS_FAILED(directories->Get(NS_XPCOM_CURRENT_PROCESS_DIR, NS_GET_IID(nsIFile),
                                 getter_VoidRefs(dir)))) {
    return std::string();
  }
  nsCString path;
  dir->GetNativePath(path);
  return path.get();
}

nsresult SetProgramDirectory(nsIServiceManager* services, nsIFile* binDirectory) {
  nsCOMPtr<nsIProperties> directories;
  nsresult rv = services->GetServiceByContractID(
      ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties), getter_VoidRefs(directories));
  // A failure to reach the directory service is returned as is, which aborts startup.
  return NS_FAILED(rv) ? rv : directories->Set(NS_XPCOM_CURRENT_PROCESS_DIR, binDirectory);
}

// The running manager as interface I, with one reference.
template <class I>
nsresult Running(I** result) {
  // *result is written even when the platform does not run, so it is null then.
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = g_pManager;
  if (!g_pManager) return NS_ERROR_NOT_INITIALIZED;
  g_pManager->AddRef();
  return NS_OK;
}

}  // namespace

nsresult NS_InitXPCOM2(nsIServiceManager** result, nsIFile* binDirectory) {
  if (g_pManager) return NS_ERROR_ALREADY_INITIALIZED;
  // The nothrow form turns running out of memory into a status instead of an exception.
  auto* manager = new (std::nothrow) ztComponentManager();
  if (!manager) return NS_ERROR_OUT_OF_MEMORY;
  manager->AddRef();
  nsCOMPtr<nsIModule> platform;
  nsresult rv = ztNewPlatformModule(getter_AddRefs(platform));
  if (NS_SUCCEEDED(rv)) rv = manager->RegisterModule(platform.get(), nullptr);
  // Without binDirectory the directory service answers "CurProcD" on its own.
  if (NS_SUCCEEDED(rv) && binDirectory) rv = SetProgramDirectory(manager, binDirectory);
  if (NS_FAILED(rv)) {
    // A failed start is torn down before it is published, so g_pManager stays null and a later
    // call can try again.
    manager->Shutdown();
    manager->Release();
    return rv;
  }
  // The manager is published before libraries load, so code run during loading finds the platform
  // running.
  g_pManager = manager;
  // Bumps the version, so callers that cached a null answer from before startup ask again.
  ztComponentManager::ClassesChanged();
  const std::string program = ProgramDirectory(manager);
  // The program's own directory of components is optional.
  const std::string own = program + "/components";
  // The directory is loaded only when the program directory is known and its components
  // subdirectory exists.
  if (!program.empty() && PR_Access(own.c_str(), PR_ACCESS_EXISTS) == PR_SUCCESS) {
    manager->LoadDirectory(own);
  }
  const char* path = PR_GetEnv("ZT_XPCOM_COMPONENT_PATH");
  std::istringstream dirs(path ? path : "");
  // "/a::/b" splits into "/a", "" and "/b"; the empty piece is skipped, as is an unset variable.
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty()) manager->LoadDirectory(dir);
  }
  if (result) {
    *result = manager;
    // The caller's reference is added on top of the one g_pManager keeps.
    manager->AddRef();
  }
  return NS_OK;
}

nsresult NS_ShutdownXPCOM(nsIServiceManager* servMgr) {
  if (!g_pManager) return NS_ERROR_NOT_INITIALIZED;
  // This drops the caller's reference before shutdown, so the caller must not release servMgr
  // again.
  if (servMgr) servMgr->Release();
  ztComponentManager* manager = g_pManager;
  manager->Shutdown();
  // The global is cleared before the last Release, so nothing reaches a destroyed manager through
  // it. ClassesChanged then tells callers that ztHoldingConstructorOf now answers null.
  g_pManager = nullptr;
  ztComponentManager::ClassesChanged();
  manager->Release();
  return NS_OK;
}

nsresult NS_GetComponentManager(nsIComponentManager** result) {
  return Running(result);
}

nsresult NS_GetServiceManager(nsIServiceManager** result) {
  return Running(result);
}

nsresult NS_GetComponentRegistrar(nsIComponentRegistrar** result) {
  return Running(result);
}

nsresult ztCreateInstance(const char* contractID, const nsIID& iid, void** result) {
  // *result is cleared first, so every failure leaves it null.
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  if (!g_pManager) return NS_ERROR_NOT_INITIALIZED;
  return g_pManager->CreateInstanceByContractID(contractID, nullptr, iid, result);
}

nsresult ztGetService(const char* contractID, const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  if (!g_pManager) return NS_ERROR_NOT_INITIALIZED;
  return g_pManager->GetServiceByContractID(contractID, iid, result);
}

nsresult ztRegisterHoldingConstructor(nsIComponentManager* manager, const nsCID& cid,
                                      ztHoldingConstructorProc make) {
  // Only the platform's own manager type is accepted; any other manager, or a null make, gives
  // NS_ERROR_INVALID_ARG.
  auto* ours = dynamic_cast<ztComponentManager*>(manager);
  return ours && make ? ours->RegisterHoldingConstructor(cid, make) : NS_ERROR_INVALID_ARG;
}

ztHoldingConstructorProc ztHoldingConstructorOf(const nsCID& cid) {
  return g_pManager ? g_pManager->HoldingConstructorOf(cid) : nullptr;
}

// This is the counter that ClassesChanged moves at startup, at shutdown and on registration.
PRUint32 ztHoldingConstructorsVersion() {
  return ztComponentManager::ClassesVersion();
}
