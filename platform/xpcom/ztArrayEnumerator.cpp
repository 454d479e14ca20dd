/*
 * Walks a vector of held elements with a single cursor. HasMoreElements compares the cursor with
 * the size, and GetNext hands out the element at the cursor with an added reference for the caller
 * to release.
 */
#include "platform/xpcom/ztArrayEnumerator.h"

nsresult ztArrayEnumerator::HasMoreElements(PRBool* more) {
  if (!more) return NS_ERROR_NULL_POINTER;
  *more = m_uNext < m_elements.size();
  return NS_OK;
}

nsresult ztArrayEnumerator::GetNext(nsISupports** element) {
  if (!element) return NS_ERROR_NULL_POINTER;
  *element = nullptr;
  // Past the end the call fails, and the out pointer is left null.
  if (m_uNext >= m_elements.size()) return NS_ERROR_FAILURE;
  *element = m_elements[m_uNext++].get();
  if (*element) (*element)->AddRef();
  return NS_OK;
}
