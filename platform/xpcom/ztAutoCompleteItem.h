// ztAutoCompleteItem: one suggestion, its value and comment kept as UTF-16.
#ifndef PLATFORM_XPCOM_ZTAUTOCOMPLETEITEM_H_
#define PLATFORM_XPCOM_ZTAUTOCOMPLETEITEM_H_

#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"

class ztAutoCompleteItem final : public ztSupports<nsIAutoCompleteItem> {
 public:
  NS_DECL_NSIAUTOCOMPLETEITEM

 private:
  ~ztAutoCompleteItem() override = default;

  ztUTF16String m_value;
  ztUTF16String m_comment;
};

#endif  // PLATFORM_XPCOM_ZTAUTOCOMPLETEITEM_H_
