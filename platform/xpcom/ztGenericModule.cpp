/*
 * Turns a module descriptor into an nsIModule. RegisterSelf registers each row's class with the
 * component manager. GetClassObject finds a row by class ID, and FactoryOf makes its
 * ztGenericFactory once and stores it in the row's class-info global when that slot is empty. The
 * destructor releases those globals, then the factories, and runs the descriptor's destructor
 * last.
 */
#include "platform/xpcom/ztGenericModule.h"

#include <new>

#include "platform/xpcom/nsIComponentRegistrar.h"

ztGenericModule::ztGenericModule(const nsModuleInfo* info)
    : m_pInfo(info), m_factories(info->mCount) {}

ztGenericModule::~ztGenericModule() {
  for (PRUint32 i = 0; i < m_pInfo->mCount; ++i) {
    // Each class-info global that FactoryOf filled holds its own reference, which is dropped here
    // and the slot cleared.
    nsIClassInfo** slot = m_pInfo->mComponents[i].mClassInfoGlobal;
    if (slot && *slot) {
      (*slot)->Release();
      *slot = nullptr;
    }
  }
  m_factories.clear();
  // The descriptor's destructor runs after every factory this module holds is released.
  if (m_pInfo->mDtor) m_pInfo->mDtor(this);
}

nsresult ztGenericModule::FactoryOf(PRUint32 index, nsIFactory** result) {
  nsCOMPtr<nsIFactory>& factory = m_factories[index];
  if (!factory) {
    const nsModuleComponentInfo* row = &m_pInfo->mComponents[index];
    auto* made = new (std::nothrow) ztGenericFactory(row);
    if (!made) return NS_ERROR_OUT_OF_MEMORY;
    factory = made;
    // The first factory made for a row fills an empty class-info slot and adds a reference for it;
    // a slot that already has a value is kept.
    if (row->mClassInfoGlobal && !*row->mClassInfoGlobal) {
      *row->mClassInfoGlobal = made;
      made->AddRef();
    }
  }
  *result = factory.get();
  factory->AddRef();
  return NS_OK;
}

nsresult ztGenericModule::GetClassObject(nsIComponentManager* /*compMgr*/, const nsIID& cid,
                                         const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  for (PRUint32 i = 0; i < m_pInfo->mCount; ++i) {
    // The first row whose class ID matches answers.
    if (!m_pInfo->mComponents[i].mCID.Equals(cid)) continue;
    nsCOMPtr<nsIFactory> factory;
    nsresult rv = FactoryOf(i, getter_AddRefs(factory));
    return NS_FAILED(rv) ? rv : factory->QueryInterface(iid, result);
  }
  return NS_ERROR_FACTORY_NOT_REGISTERED;
}

nsresult ztGenericModule::RegisterSelf(nsIComponentManager* compMgr, nsIFile* location,
                                       const char* loaderStr, const char* type) {
  nsCOMPtr<nsIComponentRegistrar> registrar;
  nsresult rv = registrar.QueryFrom(compMgr);
  // Stops at the first failure; rows registered before it stay registered.
  for (PRUint32 i = 0; NS_SUCCEEDED(rv) && i < m_pInfo->mCount; ++i) {
    const nsModuleComponentInfo& row = m_pInfo->mComponents[i];
    rv = registrar->RegisterFactoryLocation(row.mCID, row.mDescription, row.mContractID, location,
                                            loaderStr, type);
    if (NS_SUCCEEDED(rv) && row.mRegisterSelfProc) {
      rv = row.mRegisterSelfProc(compMgr, location, loaderStr, type, &row);
    }
  }
  return rv;
}

nsresult ztGenericModule::UnregisterSelf(nsIComponentManager* compMgr, nsIFile* location,
                                         const char* loaderStr) {
  nsresult rv = NS_OK;
  for (PRUint32 i = 0; i < m_pInfo->mCount; ++i) {
    const nsModuleComponentInfo& row = m_pInfo->mComponents[i];
    if (row.mUnregisterSelfProc) {
      nsresult one = row.mUnregisterSelfProc(compMgr, location, loaderStr, &row);
      // Every unregister procedure runs; the first failure is the one returned.
      if (NS_SUCCEEDED(rv)) rv = one;
    }
  }
  return rv;
}

nsresult ztGenericModule::CanUnload(nsIComponentManager* /*compMgr*/, PRBool* result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = PR_TRUE;
  return NS_OK;
}

nsresult NS_NewGenericModule2(const nsModuleInfo* info, nsIModule** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  // Rejected when info is null, has another version, or counts rows without giving them.
  if (!info || info->mVersion != NS_MODULEINFO_VERSION || (info->mCount && !info->mComponents)) {
    return NS_ERROR_INVALID_ARG;
  }
  auto* module = new (std::nothrow) ztGenericModule(info);
  if (!module) return NS_ERROR_OUT_OF_MEMORY;
  // The module holds a reference while mCtor runs, and when mCtor fails the Release drops that
  // only reference.
  module->AddRef();
  if (info->mCtor) {
    nsresult rv = info->mCtor(module);
    if (NS_FAILED(rv)) {
      module->Release();
      return rv;
    }
  }
  *result = module;
  return NS_OK;
}
