// The page and the content type that the running platform answers for a URL, read as a
// reader window reads them: through the I/O service, the channel and its stream.
#ifndef SERVICES_ZTPROTOCOLHANDLER_TESTS_ZTPAGETESTING_H_
#define SERVICES_ZTPROTOCOLHANDLER_TESTS_ZTPAGETESTING_H_

#include <gtest/gtest.h>

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztPlatformContracts.h"

inline std::string ztPage(const std::string& spec, std::string* type = nullptr) {
  nsCOMPtr<nsIIOService> io;
  EXPECT_EQ(ztGetService(ZT_IO_SERVICE_CONTRACTID, NS_GET_IID(nsIIOService), getter_VoidRefs(io)),
            NS_OK);
  nsCOMPtr<nsIChannel> channel;
  EXPECT_EQ(io->NewChannel(nsCString(spec.c_str()), getter_AddRefs(channel)), NS_OK) << spec;
  if (!channel) return std::string();
  nsCString contentType;
  EXPECT_EQ(channel->GetContentType(contentType), NS_OK);
  if (type) *type = ztToStdString(contentType);
  nsCOMPtr<nsIInputStream> in;
  EXPECT_EQ(channel->Open(getter_AddRefs(in)), NS_OK);
  nsCString page;
  EXPECT_EQ(in->Read(PR_UINT32_MAX, page), NS_OK);
  return ztToStdString(page);
}

#endif  // SERVICES_ZTPROTOCOLHANDLER_TESTS_ZTPAGETESTING_H_
