/*
 * Maps a URL's scheme to the protocol handler service registered for it, then lets that handler
 * build the URI or channel. NewChannel goes through NewURI and then looks the handler up again by
 * the URI's own scheme.
 */
#include "platform/xpcom/ztIOService.h"

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztStandardURL.h"

nsresult ztIOService::GetProtocolHandler(const char* scheme, nsIProtocolHandler** handler) {
  if (!scheme || !handler) return NS_ERROR_NULL_POINTER;
  *handler = nullptr;
  // The scheme is appended as given, and any failure of the lookup is reported as an unknown
  // protocol.
  std::string contract = std::string(ZT_NETWORK_PROTOCOL_CONTRACTID_PREFIX) + scheme;
  nsresult rv = ztGetService(contract.c_str(), NS_GET_IID(nsIProtocolHandler),
                             reinterpret_cast<void**>(handler));
  return NS_FAILED(rv) ? NS_ERROR_UNKNOWN_PROTOCOL : NS_OK;
}

nsresult ztIOService::NewURI(const nsACString& spec, const char* originCharset, nsIURI* baseURI,
                             nsIURI** uri) {
  if (!uri) return NS_ERROR_NULL_POINTER;
  *uri = nullptr;
  std::string text = ztToStdString(spec);
  std::string scheme = ztStandardURL::SchemeOf(text);
  // A relative spec with no scheme borrows the base URI's scheme, so the same handler can resolve
  // it against the base.
  if (scheme.empty() && baseURI) {
    nsCString baseScheme;
    nsresult rv = baseURI->GetScheme(baseScheme);
    if (NS_FAILED(rv)) return rv;
    scheme = ztToStdString(baseScheme);
  }
  if (scheme.empty()) return NS_ERROR_MALFORMED_URI;
  nsCOMPtr<nsIProtocolHandler> handler;
  nsresult rv = GetProtocolHandler(scheme.c_str(), getter_AddRefs(handler));
  if (NS_FAILED(rv)) return rv;
  return handler->NewURI(spec, originCharset, baseURI, uri);
}

nsresult ztIOService::NewChannel(const nsACString& spec, nsIChannel** channel) {
  if (!channel) return NS_ERROR_NULL_POINTER;
  *channel = nullptr;
  nsCOMPtr<nsIURI> uri;
  // No base is passed, so a spec without a scheme fails here as malformed.
  nsresult rv = NewURI(spec, nullptr, nullptr, getter_AddRefs(uri));
  if (NS_FAILED(rv)) return rv;
  nsCString scheme;
  rv = uri->GetScheme(scheme);
  if (NS_FAILED(rv)) return rv;
  nsCOMPtr<nsIProtocolHandler> handler;
  rv = GetProtocolHandler(ztToStdString(scheme).c_str(), getter_AddRefs(handler));
  if (NS_FAILED(rv)) return rv;
  return handler->NewChannel(uri.get(), channel);
}
