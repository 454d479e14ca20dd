// ztArrayEnumerator: hands out, in order, the elements a list held when the enumerator was
// made.
#ifndef PLATFORM_XPCOM_ZTARRAYENUMERATOR_H_
#define PLATFORM_XPCOM_ZTARRAYENUMERATOR_H_

#include <utility>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsISimpleEnumerator.h"
#include "platform/xpcom/ztSupports.h"

class ztArrayEnumerator final : public ztSupports<nsISimpleEnumerator> {
 public:
  explicit ztArrayEnumerator(std::vector<nsCOMPtr<nsISupports>> elements)
      : m_elements(std::move(elements)) {}
  NS_DECL_NSISIMPLEENUMERATOR

 private:
  ~ztArrayEnumerator() override = default;

  std::vector<nsCOMPtr<nsISupports>> m_elements;
  size_t m_uNext = 0;
};

#endif  // PLATFORM_XPCOM_ZTARRAYENUMERATOR_H_
