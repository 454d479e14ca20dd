/*
 * Keeps components in a vector of nsCOMPtr, so each element holds a reference from AppendElement
 * until Clear or the array's destruction. GetElementAt hands out an added reference. Enumerate
 * builds an enumerator from the elements.
 */
#include "platform/xpcom/ztSupportsArray.h"

#include <new>

#include "platform/xpcom/ztArrayEnumerator.h"

nsresult ztSupportsArray::Count(PRUint32* count) {
  if (!count) return NS_ERROR_NULL_POINTER;
  *count = static_cast<PRUint32>(m_elements.size());
  return NS_OK;
}

nsresult ztSupportsArray::GetElementAt(PRUint32 index, nsISupports** element) {
  if (!element) return NS_ERROR_NULL_POINTER;
  *element = nullptr;
  // An index at or beyond Count fails with *element already null.
  if (index >= m_elements.size()) return NS_ERROR_INVALID_ARG;
  *element = m_elements[index].get();
  if (*element) (*element)->AddRef();
  return NS_OK;
}

nsresult ztSupportsArray::AppendElement(nsISupports* element) {
  // Null and repeated elements are stored as given; for a null one, GetElementAt returns null
  // without calling AddRef.
  m_elements.emplace_back(element);
  return NS_OK;
}

nsresult ztSupportsArray::Clear() {
  m_elements.clear();
  return NS_OK;
}

nsresult ztSupportsArray::Enumerate(nsISimpleEnumerator** enumerator) {
  if (!enumerator) return NS_ERROR_NULL_POINTER;
  *enumerator = nullptr;
  auto* made = new (std::nothrow) ztArrayEnumerator(m_elements);
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  *enumerator = made;
  return NS_OK;
}

nsresult NS_NewISupportsArray(nsISupportsArray** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  auto* made = new (std::nothrow) ztSupportsArray();
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  *result = made;
  return NS_OK;
}
