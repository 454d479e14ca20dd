/*
 * Owns one WebKit web context that handles the "chrome" and "zt" URL schemes. ServeChrome passes
 * the request's URI to Finish, which gets the content and its type from the chrome registry
 * service; ServeZt gets the page from ztUrlPage. Both answer through Respond, which copies the
 * bytes into a memory stream and finishes the request with a status and content type. The context
 * also registers "chrome" with its security manager as a secure scheme, and IsTrusted is a plain
 * prefix test on the URL.
 */
#include "platform/startup/ztWebContext.h"

#include <cstdio>

#include "platform/startup/ztIChromeRegistry.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/ztUrlPage.h"

namespace {

// The data is copied with g_memdup2 and released by the stream with g_free, so callers may pass
// stack or temporary buffers; the local references are dropped once the response is handed over.
void Respond(WebKitURISchemeRequest* request, int status, const std::string& type, const char* data,
             size_t length) {
  GInputStream* stream =
      g_memory_input_stream_new_from_data(g_memdup2(data, length), length, g_free);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, type.c_str());
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

}  // namespace

ztWebContext::ztWebContext() : m_pContext(webkit_web_context_new()) {
  // The handlers ignore their user data, so no destroy notify is given.
  webkit_web_context_register_uri_scheme(m_pContext, "chrome", &ServeChrome, this, nullptr);
  webkit_web_context_register_uri_scheme(m_pContext, "zt", &ServeZt, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(m_pContext);
  webkit_security_manager_register_uri_scheme_as_secure(security, "chrome");
}

ztWebContext::~ztWebContext() {
  g_object_unref(m_pContext);
}

bool ztWebContext::IsTrusted(const std::string& url) {
  return url.compare(0, 9, "chrome://") == 0;
}

void ztWebContext::Finish(WebKitURISchemeRequest* request, const char* url) {
  nsCOMPtr<ztIChromeRegistry> registry =
      ztServiceOf<ztIChromeRegistry>(ZT_CHROME_REGISTRY_CONTRACTID);
  nsCString type, data;
  if (registry && NS_SUCCEEDED(registry->Load(url, type, data))) {
    Respond(request, 200, type.get(), data.get(), data.Length());
    return;
  }
  // sizeof less one leaves the terminating NUL out of the body.
  static const char kMissing[] = "<!DOCTYPE html><title>404</title><p>Not found.</p>";
  Respond(request, 404, "text/html", kMissing, sizeof kMissing - 1);
}

void ztWebContext::ServeChrome(WebKitURISchemeRequest* request, gpointer /*self*/) {
  Finish(request, webkit_uri_scheme_request_get_uri(request));
}

// The reader's content scheme: the page and its type as the platform's protocol handler makes
// them (it answers what it cannot serve with a page of its own). Only a platform without the
// handler gets our short page naming the failure.
void ztWebContext::ServeZt(WebKitURISchemeRequest* request, gpointer /*self*/) {
  std::string page, type;
  const nsresult rv = ztUrlPage(webkit_uri_scheme_request_get_uri(request), &page, &type);
  if (NS_SUCCEEDED(rv)) {
    Respond(request, 200, type, page.data(), page.size());
    return;
  }
  // 64 bytes hold the message with its eight hex digits; snprintf's return value is the length
  // sent.
  char failure[64];
  const int length =
      snprintf(failure, sizeof failure, "No page: error 0x%08x.\n", static_cast<unsigned>(rv));
  Respond(request, 500, "text/plain", failure, static_cast<size_t>(length));
}
