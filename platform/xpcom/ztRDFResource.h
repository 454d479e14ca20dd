// ztRDFResource: an RDF resource, its URI kept as UTF-8.
#ifndef PLATFORM_XPCOM_ZTRDFRESOURCE_H_
#define PLATFORM_XPCOM_ZTRDFRESOURCE_H_

#include <string>
#include <utility>

#include "platform/xpcom/nsIRDFResource.h"
#include "platform/xpcom/ztSupports.h"

class ztRDFResource final : public ztSupports<nsIRDFResource> {
 public:
  explicit ztRDFResource(std::string uri) : m_uri(std::move(uri)) {}
  NS_DECL_NSIRDFNODE
  NS_DECL_NSIRDFRESOURCE

 private:
  ~ztRDFResource() override = default;

  std::string m_uri;
};

#endif  // PLATFORM_XPCOM_ZTRDFRESOURCE_H_
