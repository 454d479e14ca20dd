/*
 * Records the status and results of each OnAutoComplete call and counts the calls. Texts and
 * DefaultIndex then read the recorded results back for the tests' assertions.
 */
#include "services/ztautocomplete/tests/ztSuggestionListener.h"

#include <gtest/gtest.h>

#include "bridge/tests/ztFindTesting.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsMemory.h"

nsresult ztSuggestionListener::OnAutoComplete(nsIAutoCompleteResults* results, PRInt32 status) {
  m_iStatus = status;
  m_results = results;
  ++m_uCalls;
  return NS_OK;
}

std::vector<std::string> ztSuggestionListener::Texts(bool comments) const {
  std::vector<std::string> texts;
  // No recorded results gives an empty list. This covers a listener not yet called and a session
  // that reported null for a text too short or without suggestions.
  if (!m_results) return texts;
  nsCOMPtr<nsISupportsArray> items;
  EXPECT_EQ(m_results->GetItems(getter_AddRefs(items)), NS_OK);
  PRUint32 count = 0;
  items->Count(&count);
  for (PRUint32 i = 0; i < count; ++i) {
    nsCOMPtr<nsISupports> element;
    nsCOMPtr<nsIAutoCompleteItem> item;
    EXPECT_EQ(items->GetElementAt(i, getter_AddRefs(element)), NS_OK);
    EXPECT_EQ(item.QueryFrom(element.get()), NS_OK);
    PRUnichar* text = nullptr;
    EXPECT_EQ(comments ? item->GetComment(&text) : item->GetValue(&text), NS_OK);
    texts.push_back(Narrow(text));
    // The buffer that GetComment or GetValue writes is freed here once it has been narrowed into
    // the list.
    NS_Free(text);
  }
  return texts;
}

PRInt32 ztSuggestionListener::DefaultIndex() const {
  // If GetDefaultItemIndex leaves it unwritten, -2 is returned. Unlike Texts, this method uses
  // m_results with no null check, so call it only after a report that carried results.
  PRInt32 index = -2;
  EXPECT_EQ(m_results->GetDefaultItemIndex(&index), NS_OK);
  return index;
}
