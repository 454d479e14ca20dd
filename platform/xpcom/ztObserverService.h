// ztObserverService: observers by topic, told in the order they were added. The service holds
// a strong reference to each observer until it is removed or the service goes.
#ifndef PLATFORM_XPCOM_ZTOBSERVERSERVICE_H_
#define PLATFORM_XPCOM_ZTOBSERVERSERVICE_H_

#include <string>
#include <utility>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/ztSupports.h"

class ztObserverService final : public ztSupports<nsIObserverService> {
 public:
  NS_DECL_NSIOBSERVERSERVICE

 private:
  ~ztObserverService() override = default;

  std::vector<std::pair<std::string, nsCOMPtr<nsIObserver>>> m_observers;
};

#endif  // PLATFORM_XPCOM_ZTOBSERVERSERVICE_H_
