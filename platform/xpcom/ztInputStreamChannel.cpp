/*
 * A channel whose URI, content type and stream are all set from outside. Open hands out the set
 * stream once, and after that the stream can no longer be replaced.
 */
#include "platform/xpcom/ztInputStreamChannel.h"

#include "platform/xpcom/ztCStrings.h"

namespace {

// Gives the caller its own reference; a null member yields null with NS_OK.
template <class T>
nsresult HandOut(const nsCOMPtr<T>& held, T** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = held.get();
  if (*result) (*result)->AddRef();
  return NS_OK;
}

}  // namespace

nsresult ztInputStreamChannel::GetURI(nsIURI** uri) {
  return HandOut(m_uri, uri);
}

nsresult ztInputStreamChannel::SetURI(nsIURI* uri) {
  m_uri = uri;
  return NS_OK;
}

nsresult ztInputStreamChannel::GetContentType(nsACString& contentType) {
  return ztAssign(contentType, m_contentType);
}

nsresult ztInputStreamChannel::SetContentType(const nsACString& contentType) {
  m_contentType = ztToStdString(contentType);
  return NS_OK;
}

nsresult ztInputStreamChannel::GetContentStream(nsIInputStream** stream) {
  return HandOut(m_stream, stream);
}

nsresult ztInputStreamChannel::SetContentStream(nsIInputStream* stream) {
  if (m_bOpened) return NS_ERROR_ALREADY_OPENED;
  m_stream = stream;
  return NS_OK;
}

nsresult ztInputStreamChannel::Open(nsIInputStream** stream) {
  if (!stream) return NS_ERROR_NULL_POINTER;
  *stream = nullptr;
  // This is checked before the channel is marked opened, so an Open with no stream can be retried
  // after SetContentStream.
  if (!m_stream) return NS_ERROR_NOT_INITIALIZED;
  if (m_bOpened) return NS_ERROR_ALREADY_OPENED;
  m_bOpened = true;
  return HandOut(m_stream, stream);
}
