/*
 * Serves one row of a module descriptor as both its factory and its class information, reading
 * every answer from the row it points to. CreateInstance calls the row's constructor. The
 * class-info getters return copies made with nsMemory, or the row's own procedures when it has
 * them.
 */
#include "platform/xpcom/ztGenericFactory.h"

#include <plstr.h>

#include "platform/xpcom/nsMemory.h"

namespace {

// A copy of text from NS_Alloc in *result (null for a null text).
nsresult CloneText(const char* text, char** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  if (!text) return NS_OK;
  *result = static_cast<char*>(nsMemory::Clone(text, PL_strlen(text) + 1));
  return *result ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

}  // namespace

ztGenericFactory::~ztGenericFactory() {
  // The row's factory destructor runs when the last reference to this factory is released.
  if (m_pInfo->mFactoryDestructor) m_pInfo->mFactoryDestructor();
}

nsresult ztGenericFactory::CreateInstance(nsISupports* outer, const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  // A row without a constructor makes no instances.
  if (!m_pInfo->mConstructor) return NS_ERROR_FACTORY_NOT_REGISTERED;
  return m_pInfo->mConstructor(outer, iid, result);
}

nsresult ztGenericFactory::LockFactory(PRBool /*lock*/) {
  // Locking has no effect here.
  return NS_OK;
}

nsresult ztGenericFactory::GetInterfaces(PRUint32* count, nsIID*** array) {
  if (!count || !array) return NS_ERROR_NULL_POINTER;
  *count = 0;
  *array = nullptr;
  // A row without an interfaces procedure answers an empty list.
  return m_pInfo->mGetInterfacesProc ? m_pInfo->mGetInterfacesProc(count, array) : NS_OK;
}

nsresult ztGenericFactory::GetHelperForLanguage(PRUint32 language, nsISupports** helper) {
  if (!helper) return NS_ERROR_NULL_POINTER;
  *helper = nullptr;
  return m_pInfo->mGetLanguageHelperProc ? m_pInfo->mGetLanguageHelperProc(language, helper)
                                         : NS_OK;
}

nsresult ztGenericFactory::GetContractID(char** value) {
  return CloneText(m_pInfo->mContractID, value);
}

nsresult ztGenericFactory::GetClassDescription(char** value) {
  return CloneText(m_pInfo->mDescription, value);
}

nsresult ztGenericFactory::GetClassID(nsIID** value) {
  if (!value) return NS_ERROR_NULL_POINTER;
  *value = static_cast<nsIID*>(nsMemory::Clone(&m_pInfo->mCID, sizeof(nsCID)));
  return *value ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztGenericFactory::GetFlags(PRUint32* value) {
  if (!value) return NS_ERROR_NULL_POINTER;
  *value = m_pInfo->mFlags;
  return NS_OK;
}
