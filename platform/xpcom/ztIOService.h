// ztIOService: routes a URL to the protocol handler of its scheme, the service registered
// under the network-protocol contract ID with the query name=<scheme>.
#ifndef PLATFORM_XPCOM_ZTIOSERVICE_H_
#define PLATFORM_XPCOM_ZTIOSERVICE_H_

#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/ztSupports.h"

class ztIOService final : public ztSupports<nsIIOService> {
 public:
  NS_DECL_NSIIOSERVICE

 private:
  ~ztIOService() override = default;
};

#endif  // PLATFORM_XPCOM_ZTIOSERVICE_H_
