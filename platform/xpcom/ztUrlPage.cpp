/*
 * Fetches a URL's page through the I/O service, a channel and the channel's input stream, each
 * step running only when the one before it succeeded. Whatever was read, possibly nothing, is
 * copied out even on failure, and the first failing code is returned.
 */
#include "platform/xpcom/ztUrlPage.h"

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"

nsresult ztUrlPage(const std::string& url, std::string* page, std::string* type) {
  nsCOMPtr<nsIIOService> io;
  nsresult rv =
      ztGetService(ZT_IO_SERVICE_CONTRACTID, NS_GET_IID(nsIIOService), getter_VoidRefs(io));
  nsCOMPtr<nsIChannel> channel;
  if (NS_SUCCEEDED(rv)) rv = io->NewChannel(nsCString(url.c_str()), getter_AddRefs(channel));
  nsCString contentType;
  if (NS_SUCCEEDED(rv)) rv = channel->GetContentType(contentType);
  nsCOMPtr<nsIInputStream> in;
  if (NS_SUCCEEDED(rv)) rv = channel->Open(getter_AddRefs(in));
  nsCString bytes;
  // PR_UINT32_MAX asks for the whole page in one Read.
  if (NS_SUCCEEDED(rv)) rv = in->Read(PR_UINT32_MAX, bytes);
  *page = ztToStdString(bytes);
  *type = ztToStdString(contentType);
  return rv;
}
