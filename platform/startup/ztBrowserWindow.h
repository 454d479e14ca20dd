// ztBrowserWindow: a top-level GTK window showing pages, its title the page's title. It holds
// two web views and shows one at a time: the application's own pages (chrome:) load in a view
// that runs scripts and reaches the script gateway; every other page (works' articles, files,
// the web) loads in a view with JavaScript off and no way to the gateway. Neither view keeps
// a page of the other kind: a navigation to one moves to the other view, or is refused when
// a page not ours asks for one of ours.
//
// The application's pages call the gateway with
// window.webkit.messageHandlers.zt.postMessage(request), a JSON text; the promise gives the
// gateway's JSON answer. The handler "article" drives the article pane (ztArticlePane), the
// handler "directory" opens the desktop's directory chooser (ztDirectoryChooser).
#ifndef PLATFORM_STARTUP_ZTBROWSERWINDOW_H_
#define PLATFORM_STARTUP_ZTBROWSERWINDOW_H_

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/startup/ztArticlePane.h"
#include "platform/startup/ztDirectoryChooser.h"
#include "platform/startup/ztRememberedSize.h"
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
  // Hands word to the reader's page shown in the window and brings the window to the front;
  // false when the window shows no reader.
  bool LookUp(const std::string& word);
  // The X window of the frame; 0 before the window is realized.
  unsigned long NativeWindow() const;

 private:
  // A new view (one reference held here), running scripts or not.
  WebKitWebView* MakeView(bool trusted);
  // Puts view in the window in place of the one shown.
  void Present(WebKitWebView* view);
  static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static void OnTitle(GObject* view, GParamSpec* spec, gpointer self);
  static gboolean OnMapped(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void OnDestroyed(GtkWidget* widget, gpointer self);
  static gboolean OnScriptMessage(WebKitUserContentManager* manager, JSCValue* value,
                                  WebKitScriptMessageReply* reply, gpointer self);
  static gboolean OnArticleMessage(WebKitUserContentManager* manager, JSCValue* value,
                                   WebKitScriptMessageReply* reply, gpointer self);
  static gboolean OnDirectoryMessage(WebKitUserContentManager* manager, JSCValue* value,
                                     WebKitScriptMessageReply* reply, gpointer self);
  // Whether the view of our pages shows one of ours, so its messages may be answered.
  bool TrustedPageShown() const;
  // Whether a message (a string) comes from a page of ours shown in the window, not covered
  // by a page of another kind.
  bool OursShown(JSCValue* message) const;
  // Dispatches the document event "lyn-article" with detail (JSON) in the page of ours.
  void TellPage(const std::string& detail);

  ztWebContext* m_pContext;
  GtkWidget* m_pWindow;
  GtkWidget* m_pOverlay;  // the view shown, the article view over the place of a reader's article
  WebKitWebView* m_pTrusted;
  WebKitWebView* m_pUntrusted = nullptr;  // made on first use
  WebKitWebView* m_pShown = nullptr;
  Listener m_listener;
  // The objects this window's pages hold go with the window.
  std::unique_ptr<ztScriptGateway> m_gateway;
  std::unique_ptr<ztArticlePane> m_pane;
  std::unique_ptr<ztDirectoryChooser> m_chooser;
  std::unique_ptr<ztRememberedSize> m_size;  // while the window lives
  bool m_bShown = false;
};

#endif  // PLATFORM_STARTUP_ZTBROWSERWINDOW_H_
