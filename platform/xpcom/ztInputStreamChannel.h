// ztInputStreamChannel: a channel that serves the stream it is given, with the URI and the
// content type it is given. Open hands out that stream once; a second Open fails.
#ifndef PLATFORM_XPCOM_ZTINPUTSTREAMCHANNEL_H_
#define PLATFORM_XPCOM_ZTINPUTSTREAMCHANNEL_H_

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIInputStreamChannel.h"
#include "platform/xpcom/ztSupports.h"

class ztInputStreamChannel final : public ztSupports<nsIInputStreamChannel> {
 public:
  NS_DECL_NSICHANNEL
  NS_DECL_NSIINPUTSTREAMCHANNEL

 private:
  ~ztInputStreamChannel() override = default;

  nsCOMPtr<nsIURI> m_uri;
  nsCOMPtr<nsIInputStream> m_stream;
  std::string m_contentType;
  bool m_bOpened = false;
};

#endif  // PLATFORM_XPCOM_ZTINPUTSTREAMCHANNEL_H_
