// ztSuggestionListener: an autocomplete listener for the tests that keeps what the session
// reports: the status, the results and how often it was called.
#ifndef SERVICES_ZTAUTOCOMPLETE_TESTS_ZTSUGGESTIONLISTENER_H_
#define SERVICES_ZTAUTOCOMPLETE_TESTS_ZTSUGGESTIONLISTENER_H_

#include <string>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIAutoCompleteListener.h"
#include "platform/xpcom/ztSupports.h"

class ztSuggestionListener final : public ztSupports<nsIAutoCompleteListener> {
 public:
  nsresult OnAutoComplete(nsIAutoCompleteResults* results, PRInt32 status) override;

  // The items' values (or comments).
  std::vector<std::string> Texts(bool comments = false) const;
  PRInt32 DefaultIndex() const;

  PRInt32 m_iStatus = -1;
  nsCOMPtr<nsIAutoCompleteResults> m_results;
  PRUint32 m_uCalls = 0;

 private:
  ~ztSuggestionListener() override = default;
};

#endif  // SERVICES_ZTAUTOCOMPLETE_TESTS_ZTSUGGESTIONLISTENER_H_
