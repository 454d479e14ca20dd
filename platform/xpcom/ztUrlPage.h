// The page the running platform answers for a URL, read as a window reads it: through the I/O
// service, the channel of the URL's scheme and the channel's stream.
#ifndef PLATFORM_XPCOM_ZTURLPAGE_H_
#define PLATFORM_XPCOM_ZTURLPAGE_H_

#include <string>

#include "platform/xpcom/nscore.h"

// *page the bytes of url's page and *type its content type; the platform's code when no
// channel could be made or read (the scheme's handler answers its own failures with pages).
NS_COM nsresult ztUrlPage(const std::string& url, std::string* page, std::string* type);

#endif  // PLATFORM_XPCOM_ZTURLPAGE_H_
