// ztSupportsArray: an ordered list of components, each held with a reference.
#ifndef PLATFORM_XPCOM_ZTSUPPORTSARRAY_H_
#define PLATFORM_XPCOM_ZTSUPPORTSARRAY_H_

#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsISupportsArray.h"
#include "platform/xpcom/ztSupports.h"

class ztSupportsArray final : public ztSupports<nsISupportsArray> {
 public:
  NS_DECL_NSISUPPORTSARRAY

 private:
  ~ztSupportsArray() override = default;

  std::vector<nsCOMPtr<nsISupports>> m_elements;
};

// A new empty array with one reference.
NS_COM nsresult NS_NewISupportsArray(nsISupportsArray** result);

#endif  // PLATFORM_XPCOM_ZTSUPPORTSARRAY_H_
