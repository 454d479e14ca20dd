// ztAutoCompleteResults: the suggestions for one typed text. A new object holds an empty item
// array and no default item (-1).
#ifndef PLATFORM_XPCOM_ZTAUTOCOMPLETERESULTS_H_
#define PLATFORM_XPCOM_ZTAUTOCOMPLETERESULTS_H_

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIAutoCompleteResults.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"

class ztAutoCompleteResults final : public ztSupports<nsIAutoCompleteResults> {
 public:
  NS_DECL_NSIAUTOCOMPLETERESULTS
  nsresult InitComponent();

 private:
  ~ztAutoCompleteResults() override = default;

  ztUTF16String m_searchString;
  nsCOMPtr<nsISupportsArray> m_items;
  PRInt32 m_iDefaultItemIndex = -1;
};

#endif  // PLATFORM_XPCOM_ZTAUTOCOMPLETERESULTS_H_
