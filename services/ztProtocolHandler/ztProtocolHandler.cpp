#include "services/ztProtocolHandler/ztProtocolHandler.h"

#include "bridge/interfaces/ztIStrategis.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIInputStreamChannel.h"
#include "platform/xpcom/nsIStorageStream.h"
#include "platform/xpcom/nsIURL.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztStorageStream.h"

namespace {

// The platform's flag of handlers whose channels may go through a proxy.
const PRUint32 kAllowsProxy = 4;
const PRUint32 kSegmentSize = 256;
// Begins the page only when the URL cannot be parsed; the other failure pages start directly with
// their message.
const char kRevisionLine[] = "ztProtocolHandler 2.0\n";

void WriteText(nsIOutputStream* out, const std::string& text) {
  PRUint32 written = 0;
  out->Write(text.data(), static_cast<PRUint32>(text.size()), &written);
}

// Creates a bare instance of cid through the component manager and asks it for T's interface,
// returning the manager's or CreateInstance's failure unchanged.
template <class T>
nsresult CreateByCID(const nsCID& cid, nsCOMPtr<T>* made) {
  nsCOMPtr<nsIComponentManager> manager;
  nsresult rv = NS_GetComponentManager(getter_AddRefs(manager));
  if (NS_FAILED(rv)) return rv;
  return manager->CreateInstance(cid, nullptr, NS_GET_IID(T), getter_VoidRefs(*made));
}

}  // namespace

nsresult ztProtocolHandler::GetScheme(nsACString& scheme) {
  return ztAssign(scheme, "zt");
}

nsresult ztProtocolHandler::GetDefaultPort(PRInt32* port) {
  if (!port) return NS_ERROR_NULL_POINTER;
  *port = -1;
  return NS_OK;
}

nsresult ztProtocolHandler::GetProtocolFlags(PRUint32* flags) {
  if (!flags) return NS_ERROR_NULL_POINTER;
  *flags = kAllowsProxy;
  return NS_OK;
}

// *uri is cleared first, so every failure path leaves it null; a given baseURI resolves spec
// against itself, otherwise spec is taken as it stands.
nsresult ztProtocolHandler::NewURI(const nsACString& spec, const char* /*originCharset*/,
                                   nsIURI* baseURI, nsIURI** uri) {
  if (!uri) return NS_ERROR_NULL_POINTER;
  *uri = nullptr;
  nsCString resolved;
  nsresult rv =
      baseURI ? baseURI->Resolve(spec, resolved) : ztAssign(resolved, ztToStdString(spec));
  if (NS_FAILED(rv)) return rv;
  static const nsCID kStandardURL = ZT_STANDARDURL_CID;
  nsCOMPtr<nsIURL> url;
  rv = CreateByCID(kStandardURL, &url);
  if (NS_FAILED(rv)) return rv;
  rv = url->SetSpec(resolved);
  if (NS_FAILED(rv)) return rv;
  *uri = url.forget();
  return NS_OK;
}

nsresult ztProtocolHandler::NewChannel(nsIURI* uri, nsIChannel** channel) {
  return NewProxiedChannel(uri, nullptr, channel);
}

nsresult ztProtocolHandler::AllowPort(PRInt32 /*port*/, const char* /*scheme*/,
                                      PRBool* /*allowed*/) {
  return NS_OK;
}

// Each failure writes a one-line explanation into out: an unparsable spec, a strategy whose lookup
// failed or gave null, or a failing AnswerRequest. In the last case the line follows whatever the
// strategy had already written.
void ztProtocolHandler::Answer(const std::string& spec, nsIOutputStream* out,
                               nsACString& contentType) {
  if (!m_parts.Parse(spec)) {
    WriteText(out, std::string(kRevisionLine) + "Can not parse the request.\n");
    return;
  }
  nsCOMPtr<ztIStrategis> strategy;
  nsresult rv = ztGetService(m_parts.StrategyContractID().c_str(), NS_GET_IID(ztIStrategis),
                             getter_VoidRefs(strategy));
  if (NS_FAILED(rv) || !strategy) {
    WriteText(out, "Strategis " + m_parts.m_name + " not found.\n");
    return;
  }
  nsCString request(m_parts.m_request.data(), static_cast<PRUint32>(m_parts.m_request.size()));
  PRUint32 written = 0;
  if (NS_FAILED(strategy->AnswerRequest(request, out, contentType, &written))) {
    WriteText(out, "Strategis " + m_parts.m_name + " works, but does not answer request " +
                       m_parts.m_request + "\n");
  }
}

// The whole page exists before the channel does: Answer writes into the storage stream, the writer
// is closed, and only then a reader from offset 0 is made, so the channel just serves memory.
// Failures of the stream, the spec or the channel come back as errors with *channel null.
nsresult ztProtocolHandler::NewProxiedChannel(nsIURI* uri, nsISupports* /*proxyInfo*/,
                                              nsIChannel** channel) {
  if (!uri || !channel) return NS_ERROR_NULL_POINTER;
  *channel = nullptr;
  nsCOMPtr<nsIStorageStream> storage;
  nsresult rv = NS_NewStorageStream(kSegmentSize, PR_UINT32_MAX, getter_AddRefs(storage));
  if (NS_FAILED(rv)) return rv;
  nsCOMPtr<nsIOutputStream> out;
  rv = storage->GetOutputStream(0, getter_AddRefs(out));
  if (NS_FAILED(rv)) return rv;
  nsCString spec;
  rv = uri->GetSpec(spec);
  if (NS_FAILED(rv)) return rv;
  // Default type for failure pages; a strategy that answers may overwrite it.
  nsCString contentType("text/plain");
  Answer(ztToStdString(spec), out.get(), contentType);
  out->Close();

  nsCOMPtr<nsIInputStream> in;
  rv = storage->NewInputStream(0, getter_AddRefs(in));
  if (NS_FAILED(rv)) return rv;
  static const nsCID kInputStreamChannel = ZT_INPUTSTREAMCHANNEL_CID;
  nsCOMPtr<nsIInputStreamChannel> made;
  rv = CreateByCID(kInputStreamChannel, &made);
  if (NS_SUCCEEDED(rv)) rv = made->SetURI(uri);
  if (NS_SUCCEEDED(rv)) rv = made->SetContentStream(in.get());
  if (NS_SUCCEEDED(rv)) rv = made->SetContentType(contentType);
  if (NS_FAILED(rv)) return rv;
  *channel = made.forget();
  return NS_OK;
}
