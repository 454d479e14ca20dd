/*
 * Listens to an autocomplete session and keeps its last answer as JSON text of the form
 * {"default":index,"items":[{"value","comment"}…]}. Each OnAutoComplete resets the text, and only
 * the suggestions status with results present refills it through Keep. GetStatus and GetJson then
 * read back what the last notification left.
 */
#include "launcher/reader/ztSuggestionListener.h"

#include <nlohmann/json.hpp>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsIAutoCompleteResults.h"
#include "platform/xpcom/nsISupportsArray.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

// The only status on which the results are read.
const PRInt32 kSuggestions = 1;

// A text the session allocated, as UTF-8; the text is freed.
std::string TakeUTF8(PRUnichar* text) {
  std::string out;
  if (!text) return out;
  size_t length = 0;
  while (text[length]) ++length;
  ztAppendUTF16AsUTF8(text, length, &out);
  NS_Free(text);
  return out;
}

}  // namespace

nsresult ztSuggestionListener::OnAutoComplete(nsIAutoCompleteResults* results, PRInt32 status) {
  m_iStatus = status;
  // Reset first, so another status or a failed Keep leaves an empty list rather than the previous
  // suggestions.
  m_json = R"({"default":-1,"items":[]})";
  return status == kSuggestions && results ? Keep(results) : NS_OK;
}

nsresult ztSuggestionListener::Keep(nsIAutoCompleteResults* results) {
  nsCOMPtr<nsISupportsArray> items;
  PRInt32 chosen = -1;
  PRUint32 count = 0;
  nsresult rv = results->GetItems(getter_AddRefs(items));
  if (NS_SUCCEEDED(rv)) rv = results->GetDefaultItemIndex(&chosen);
  // A null items array leaves count 0, giving an empty list with the default index.
  if (NS_SUCCEEDED(rv) && items) rv = items->Count(&count);
  nlohmann::json list = nlohmann::json::array();
  for (PRUint32 i = 0; NS_SUCCEEDED(rv) && i < count; ++i) {
    nsCOMPtr<nsISupports> element;
    nsCOMPtr<nsIAutoCompleteItem> item;
    rv = items->GetElementAt(i, getter_AddRefs(element));
    // Elements that are not nsIAutoCompleteItem are skipped, but a failed GetElementAt ends the
    // loop and the call.
    if (NS_FAILED(rv) || NS_FAILED(item.QueryFrom(element.get()))) continue;
    PRUnichar* value = nullptr;
    PRUnichar* comment = nullptr;
    rv = item->GetValue(&value);
    if (NS_SUCCEEDED(rv)) rv = item->GetComment(&comment);
    // The item is pushed even when GetValue or GetComment failed. The loop then stops and Keep
    // returns the code, leaving m_json as reset.
    list.push_back({{"value", TakeUTF8(value)}, {"comment", TakeUTF8(comment)}});
  }
  if (NS_FAILED(rv)) return rv;
  // Texts with bytes that are not UTF-8 get U+FFFD.
  m_json = nlohmann::json({{"default", chosen}, {"items", list}})
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return NS_OK;
}

nsresult ztSuggestionListener::GetStatus(PRInt32* status) {
  if (!status) return NS_ERROR_INVALID_ARG;
  *status = m_iStatus;
  return NS_OK;
}

nsresult ztSuggestionListener::GetJson(char** json) {
  if (!json) return NS_ERROR_INVALID_ARG;
  *json = static_cast<char*>(nsMemory::Clone(m_json.c_str(), m_json.size() + 1));
  return *json ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}
