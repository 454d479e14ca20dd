// ztRDFService: makes RDF resources from URIs and literals from texts.
#ifndef PLATFORM_XPCOM_ZTRDFSERVICE_H_
#define PLATFORM_XPCOM_ZTRDFSERVICE_H_

#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/ztSupports.h"

class ztRDFService final : public ztSupports<nsIRDFService> {
 public:
  NS_DECL_NSIRDFSERVICE

 private:
  ~ztRDFService() override = default;
};

#endif  // PLATFORM_XPCOM_ZTRDFSERVICE_H_
