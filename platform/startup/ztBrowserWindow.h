// ztBrowserWindow: a top-level GTK window holding one web view. Its title is the page's title.
// Scripts run only in the application's own pages: the view turns JavaScript off before any
// other page is loaded, so a work's article can run none. The application's pages reach the
// script gateway through window.webkit.messageHandlers.zt.postMessage(request), a JSON text,
// whose promise gives the gateway's JSON answer; a message from any other page gets none.
#ifndef PLATFORM_STARTUP_ZTBROWSERWINDOW_H_
#define PLATFORM_STARTUP_ZTBROWSERWINDOW_H_

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/startup/ztWindowFeatures.h"
#include "platform/xpcom/ztScriptGateway.h"

class ztWebContext;

class ztBrowserWindow {
 public:
  // Called once when the window is first shown, and once when it is destroyed.
  struct Listener {
    std::function<void()> shown;
    std::function<void()> destroyed;
  };

  ztBrowserWindow(ztWebContext* context, const ztWindowFeatures& features, Listener listener);
  ~ztBrowserWindow();
  ztBrowserWindow(const ztBrowserWindow&) = delete;
  ztBrowserWindow& operator=(const ztBrowserWindow&) = delete;

  void Load(const std::string& url);
  void Show();
  // The X window of the frame; 0 before the window is realized.
  unsigned long NativeWindow() const;

 private:
  static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static void OnTitle(GObject* view, GParamSpec* spec, gpointer self);
  static gboolean OnMapped(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void OnDestroyed(GtkWidget* widget, gpointer self);
  static gboolean OnScriptMessage(WebKitUserContentManager* manager, JSCValue* value,
                                  WebKitScriptMessageReply* reply, gpointer self);
  // Lets scripts run for the page of url, or not.
  void TrustFor(const std::string& url);

  GtkWidget* m_pWindow;
  WebKitWebView* m_pView;
  Listener m_listener;
  // The objects this window's pages hold go with the window.
  std::unique_ptr<ztScriptGateway> m_gateway;
  bool m_bShown = false;
};

#endif  // PLATFORM_STARTUP_ZTBROWSERWINDOW_H_
