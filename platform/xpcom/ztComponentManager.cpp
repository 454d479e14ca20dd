/*
 * Keeps the registry of classes. Each ClassEntry ties a class ID to the module that registered it,
 * its factory (made on first use) and an optional holding constructor, and contract IDs map to
 * class IDs. RegisterModule sets m_pRegistering, so RegisterFactoryLocation and
 * RegisterHoldingConstructor accept calls only while a module's RegisterSelf runs. Lookups go from
 * CidOf to EntryOf (through the m_recent cache) to FactoryOf. Services are instances kept in the
 * order they were made. Shutdown, which the destructor also runs, notifies observers and then
 * releases services, classes and modules in that order.
 */
#include "platform/xpcom/ztComponentManager.h"

#include <prerror.h>
#include <prio.h>

#include <algorithm>

#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPlatformLog.h"

namespace {

// The text of the last NSPR error, or "unknown error" when NSPR has none.
std::string LoadErrorText() {
  std::string text(PR_GetErrorTextLength(), '\0');
  if (!text.empty()) PR_GetErrorText(&text[0]);
  return text.empty() ? "unknown error" : text;
}

bool EndsWith(const std::string& text, const char* suffix) {
  const std::string s(suffix);
  // The name must be longer than the suffix, so a file named just ".so" does not match.
  return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

PRUint32 ztComponentManager::s_uClassesVersion = 1;

ztComponentManager::~ztComponentManager() {
  Shutdown();
}

nsresult ztComponentManager::RegisterModule(nsIModule* module, nsIFile* location) {
  if (!module) return NS_ERROR_NULL_POINTER;
  // Set only for the length of RegisterSelf: the registrar methods check it to tell which module
  // is registering.
  m_pRegistering = module;
  nsresult rv = module->RegisterSelf(this, location, "native", "native");
  m_pRegistering = nullptr;
  if (NS_SUCCEEDED(rv)) m_modules.push_back(module);
  return rv;
}

nsresult ztComponentManager::RegisterHoldingConstructor(const nsCID& cid,
                                                        ztHoldingConstructorProc make) {
  ClassEntry* entry = EntryOf(cid);
  // Only the module that is registering, and only for a class it has already registered through
  // RegisterFactoryLocation, may set a holding constructor.
  if (!m_pRegistering || !entry || entry->module.get() != m_pRegistering) {
    return NS_ERROR_UNEXPECTED;
  }
  // Instances made past the factory answer the class information the factory gives: made now.
  nsCOMPtr<nsIFactory> factory;
  nsresult rv = FactoryOf(cid, getter_AddRefs(factory));
  if (NS_SUCCEEDED(rv)) {
    // The constructor is kept only when the factory could be made, and it bumps the version so
    // cached answers of HoldingConstructorOf are refreshed.
    entry->holding = make;
    ClassesChanged();
  }
  return rv;
}

ztHoldingConstructorProc ztComponentManager::HoldingConstructorOf(const nsCID& cid) {
  ClassEntry* entry = EntryOf(cid);
  return entry ? entry->holding : nullptr;
}

void ztComponentManager::LoadDirectory(const std::string& directory) {
  PRDir* dir = PR_OpenDir(directory.c_str());
  if (!dir) {
    ztPlatformLog("[ztComponentManager::LoadDirectory] cannot read '%s': skipped",
                  directory.c_str());
    return;
  }
  std::vector<std::string> names;
  // PR_SKIP_BOTH leaves out "." and "..".
  while (PRDirEntry* entry = PR_ReadDir(dir, PR_SKIP_BOTH)) {
    if (EndsWith(entry->name, ".so")) names.push_back(entry->name);
  }
  PR_CloseDir(dir);
  // Name order makes loading repeatable: a class or contract registered again by a later library
  // replaces the earlier one, so with "a.so" and "b.so" registering the same class ID, b.so's
  // module serves it.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) LoadLibrary(directory + "/" + name);
}

bool ztComponentManager::LoadLibrary(const std::string& path) {
  PRLibSpec spec;
  spec.type = PR_LibSpec_Pathname;
  spec.value.pathname = path.c_str();
  // PR_LD_NOW resolves every symbol at load, so a missing symbol fails here; PR_LD_LOCAL keeps the
  // library's symbols out of the global namespace.
  PRLibrary* library = PR_LoadLibraryWithFlags(spec, PR_LD_NOW | PR_LD_LOCAL);
  if (!library) {
    ztPlatformLog("[ztComponentManager::LoadLibrary] cannot load '%s': %s: skipped", path.c_str(),
                  LoadErrorText().c_str());
    return false;
  }
  auto getModule =
      reinterpret_cast<nsGetModuleProc>(PR_FindFunctionSymbol(library, NS_GET_MODULE_SYMBOL));
  if (!getModule) {
    ztPlatformLog("[ztComponentManager::LoadLibrary] '%s' has no NSGetModule: skipped",
                  path.c_str());
    PR_UnloadLibrary(library);
    return false;
  }
  nsCOMPtr<nsILocalFile> location = ztLocalFile::FromPath(path);
  nsCOMPtr<nsIModule> module;
  nsresult rv = getModule(this, location.get(), getter_AddRefs(module));
  // A call that reports success but gives no module is treated as a failure.
  if (NS_SUCCEEDED(rv) && !module) rv = NS_ERROR_NULL_POINTER;
  if (NS_SUCCEEDED(rv)) rv = RegisterModule(module.get(), location.get());
  if (NS_FAILED(rv)) {
    ztPlatformLog("[ztComponentManager::LoadLibrary] the module of '%s' failed (0x%08x): skipped",
                  path.c_str(), rv);
    // The module is released while its library is still mapped, since its Release runs code from
    // that library.
    module = nullptr;
    PR_UnloadLibrary(library);
    return false;
  }
  return true;
}

void ztComponentManager::Shutdown() {
  nsCID observerCid;
  if (NS_SUCCEEDED(CidOf(ZT_OBSERVER_SERVICE_CONTRACTID, &observerCid))) {
    for (auto& service : m_services) {
      if (!service.first.Equals(observerCid)) continue;
      nsCOMPtr<nsIObserverService> observers;
      if (NS_SUCCEEDED(observers.QueryFrom(service.second.get()))) {
        observers->NotifyObservers(nullptr, "xpcom-shutdown", nullptr);
      }
    }
  }
  // Newest first; each reference is moved out and the entry popped before it is released, so a
  // destructor that asks the manager for services no longer finds the one being destroyed.
  while (!m_services.empty()) {
    nsCOMPtr<nsISupports> last = std::move(m_services.back().second);
    m_services.pop_back();
  }
  m_contracts.clear();
  // The cache points into m_classes, so it is emptied before the map is.
  m_recent = {};
  m_classes.clear();
  ClassesChanged();
  while (!m_modules.empty()) m_modules.pop_back();
}

nsresult ztComponentManager::CidOf(const char* contractID, nsCID* cid) const {
  if (!contractID) return NS_ERROR_NULL_POINTER;
  auto it = m_contracts.find(contractID);
  if (it == m_contracts.end()) return NS_ERROR_FACTORY_NOT_REGISTERED;
  *cid = it->second;
  return NS_OK;
}

ztComponentManager::ClassEntry* ztComponentManager::EntryOf(const nsCID& cid) {
  // The top kRecentBits bits of the hash pick one of 64 slots; with a 64-bit size_t the shift is
  // 58. A slot holding another class ID with the same top bits misses, falls back to the map, and
  // is then overwritten. A class ID that is not registered is never cached.
  RecentClass& recent = m_recent[std::hash<nsCID>()(cid) >> (sizeof(size_t) * 8 - kRecentBits)];
  if (recent.entry && recent.cid.Equals(cid)) return recent.entry;
  auto it = m_classes.find(cid);
  if (it == m_classes.end()) return nullptr;
  recent = {cid, &it->second};
  return recent.entry;
}

nsresult ztComponentManager::FactoryOf(const nsCID& cid, nsIFactory** result) {
  ClassEntry* found = EntryOf(cid);
  if (!found) return NS_ERROR_FACTORY_NOT_REGISTERED;
  ClassEntry& entry = *found;
  // The factory is asked of the module once and kept in the entry; after a failure nothing is
  // kept, so the next call asks again.
  if (!entry.factory) {
    nsresult rv = entry.module->GetClassObject(this, cid, NS_GET_IID(nsIFactory),
                                               getter_VoidRefs(entry.factory));
    if (NS_FAILED(rv)) return rv;
  }
  *result = entry.factory.get();
  (*result)->AddRef();
  return NS_OK;
}

// nsIComponentManager

nsresult ztComponentManager::GetClassObject(const nsIID& cid, const nsIID& iid, void** result) {
  // *result is cleared first, so the caller gets null on every failure path.
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsCOMPtr<nsIFactory> factory;
  nsresult rv = FactoryOf(cid, getter_AddRefs(factory));
  return NS_FAILED(rv) ? rv : factory->QueryInterface(iid, result);
}

nsresult ztComponentManager::GetClassObjectByContractID(const char* contractID, const nsIID& iid,
                                                        void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsCID cid;
  nsresult rv = CidOf(contractID, &cid);
  return NS_FAILED(rv) ? rv : GetClassObject(cid, iid, result);
}

nsresult ztComponentManager::CreateInstance(const nsIID& cid, nsISupports* outer, const nsIID& iid,
                                            void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsCOMPtr<nsIFactory> factory;
  nsresult rv = FactoryOf(cid, getter_AddRefs(factory));
  return NS_FAILED(rv) ? rv : factory->CreateInstance(outer, iid, result);
}

nsresult ztComponentManager::CreateInstanceByContractID(const char* contractID, nsISupports* outer,
                                                        const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsCID cid;
  nsresult rv = CidOf(contractID, &cid);
  return NS_FAILED(rv) ? rv : CreateInstance(cid, outer, iid, result);
}

// nsIServiceManager

nsresult ztComponentManager::GetService(const nsIID& cid, const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  // A linear search over the services made so far, by class ID.
  for (auto& service : m_services) {
    if (service.first.Equals(cid)) return service.second->QueryInterface(iid, result);
  }
  nsCOMPtr<nsISupports> made;
  nsresult rv = CreateInstance(cid, nullptr, NS_GET_IID(nsISupports), getter_VoidRefs(made));
  if (NS_FAILED(rv)) return rv;
  // The constructor may itself have asked for the service: keep the first one.
  for (auto& service : m_services) {
    if (service.first.Equals(cid)) return service.second->QueryInterface(iid, result);
  }
  // Appended last, so Shutdown releases it before every service made earlier.
  m_services.emplace_back(cid, made);
  // When the re-check above finds a service, `made` is released on return and the first instance
  // stays.
  return made->QueryInterface(iid, result);
}

nsresult ztComponentManager::GetServiceByContractID(const char* contractID, const nsIID& iid,
                                                    void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsCID cid;
  nsresult rv = CidOf(contractID, &cid);
  return NS_FAILED(rv) ? rv : GetService(cid, iid, result);
}

nsresult ztComponentManager::IsServiceInstantiatedByContractID(const char* contractID,
                                                               const nsIID& iid, PRBool* result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = PR_FALSE;
  nsCID cid;
  nsresult rv = CidOf(contractID, &cid);
  if (NS_FAILED(rv)) return rv;
  // Stays PR_FALSE when no service was made for the class; otherwise tells whether the service
  // answers iid.
  for (auto& service : m_services) {
    if (!service.first.Equals(cid)) continue;
    nsCOMPtr<nsISupports> probe;
    *result = NS_SUCCEEDED(service.second->QueryInterface(iid, getter_VoidRefs(probe)));
  }
  return NS_OK;
}

// nsIComponentRegistrar

nsresult ztComponentManager::RegisterFactoryLocation(const nsIID& cid, const char* /*className*/,
                                                     const char* contractID, nsIFile* /*location*/,
                                                     const char* /*loaderStr*/,
                                                     const char* /*type*/) {
  if (!m_pRegistering) return NS_ERROR_UNEXPECTED;
  ClassEntry& entry = m_classes[cid];
  entry.module = m_pRegistering;
  // A class registered again drops its cached factory and its holding constructor, so the next
  // FactoryOf asks the new module.
  entry.factory = nullptr;
  entry.holding = nullptr;
  ClassesChanged();
  entry.contractID = contractID ? contractID : "";
  // The contract ID then names the most recently registered class.
  if (contractID) m_contracts[contractID] = cid;
  return NS_OK;
}

nsresult ztComponentManager::IsCIDRegistered(const nsIID& cid, PRBool* registered) {
  if (!registered) return NS_ERROR_NULL_POINTER;
  *registered = m_classes.count(cid) != 0;
  return NS_OK;
}

nsresult ztComponentManager::IsContractIDRegistered(const char* contractID, PRBool* registered) {
  if (!registered || !contractID) return NS_ERROR_NULL_POINTER;
  *registered = m_contracts.count(contractID) != 0;
  return NS_OK;
}

nsresult ztComponentManager::ContractIDToCID(const char* contractID, nsIID** cid) {
  if (!cid) return NS_ERROR_NULL_POINTER;
  *cid = nullptr;
  nsCID found;
  nsresult rv = CidOf(contractID, &found);
  if (NS_FAILED(rv)) return rv;
  *cid = static_cast<nsCID*>(nsMemory::Clone(&found, sizeof found));
  return *cid ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}
