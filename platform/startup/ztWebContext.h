// ztWebContext: the web context every window's view shares. It serves the application's own
// pages under "chrome:" from the chrome registry and answers "zt:" URLs; only chrome pages run
// scripts (see ztBrowserWindow).
#ifndef PLATFORM_STARTUP_ZTWEBCONTEXT_H_
#define PLATFORM_STARTUP_ZTWEBCONTEXT_H_

#include <webkit2/webkit2.h>

#include <string>

class ztWebContext {
 public:
  ztWebContext();
  ~ztWebContext();
  ztWebContext(const ztWebContext&) = delete;
  ztWebContext& operator=(const ztWebContext&) = delete;

  WebKitWebContext* context() const { return m_pContext; }

  // Whether a page of url may run scripts: only the application's own pages may.
  static bool IsTrusted(const std::string& url);

 private:
  static void ServeChrome(WebKitURISchemeRequest* request, gpointer self);
  static void ServeZt(WebKitURISchemeRequest* request, gpointer self);
  // Answers request with the chrome page url, or with a 404 page when there is none.
  static void Finish(WebKitURISchemeRequest* request, const char* url);

  WebKitWebContext* m_pContext;
};

#endif  // PLATFORM_STARTUP_ZTWEBCONTEXT_H_
