// ztProtocolHandler: the handler of the scheme zt. A URL names a content strategy (a service
// found by contract ID) and a request; the strategy writes the content into memory, which the
// returned channel then serves with the strategy's content type. Failures become readable
// pages, except those of the memory stream and of the channel itself.
#ifndef SERVICES_ZTPROTOCOLHANDLER_ZTPROTOCOLHANDLER_H_
#define SERVICES_ZTPROTOCOLHANDLER_ZTPROTOCOLHANDLER_H_

#include <string>

#include "platform/xpcom/nsIOutputStream.h"
#include "platform/xpcom/nsIProxiedProtocolHandler.h"
#include "platform/xpcom/ztSupports.h"
#include "services/ztProtocolHandler/ztURLParts.h"

class ztProtocolHandler final : public ztSupports<nsIProxiedProtocolHandler> {
 public:
  NS_DECL_NSIPROTOCOLHANDLER
  NS_DECL_NSIPROXIEDPROTOCOLHANDLER

 private:
  ~ztProtocolHandler() override = default;
  // Writes the page of the URL into out and sets contentType.
  void Answer(const std::string& spec, nsIOutputStream* out, nsACString& contentType);

  ztURLParts m_parts;  // the URL parsed last
};

#endif  // SERVICES_ZTPROTOCOLHANDLER_ZTPROTOCOLHANDLER_H_
