/*
 * InitComponent gives the results an empty item array. GetItems hands that array out with an added
 * reference, and SetItems replaces it with the caller's array, held rather than copied, so changes
 * made through either pointer show in both. The search string is copied in and out as UTF-16, and
 * the default index is stored as given.
 */
#include "platform/xpcom/ztAutoCompleteResults.h"

#include "platform/xpcom/ztSupportsArray.h"

nsresult ztAutoCompleteResults::InitComponent() {
  return NS_NewISupportsArray(getter_AddRefs(m_items));
}

nsresult ztAutoCompleteResults::GetSearchString(PRUnichar** text) {
  return ztCloneUTF16(m_searchString, text);
}

nsresult ztAutoCompleteResults::SetSearchString(const PRUnichar* text) {
  if (!text) return NS_ERROR_NULL_POINTER;
  m_searchString.assign(text, ztUTF16Length(text));
  return NS_OK;
}

nsresult ztAutoCompleteResults::GetItems(nsISupportsArray** items) {
  if (!items) return NS_ERROR_NULL_POINTER;
  *items = m_items.get();
  // Before InitComponent no array is held, so the caller receives null along with NS_OK.
  if (*items) (*items)->AddRef();
  return NS_OK;
}

nsresult ztAutoCompleteResults::SetItems(nsISupportsArray* items) {
  if (!items) return NS_ERROR_NULL_POINTER;
  m_items = items;
  return NS_OK;
}

nsresult ztAutoCompleteResults::GetDefaultItemIndex(PRInt32* index) {
  if (!index) return NS_ERROR_NULL_POINTER;
  *index = m_iDefaultItemIndex;
  return NS_OK;
}

nsresult ztAutoCompleteResults::SetDefaultItemIndex(PRInt32 index) {
  m_iDefaultItemIndex = index;
  return NS_OK;
}
