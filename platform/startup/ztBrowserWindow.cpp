#include "platform/startup/ztBrowserWindow.h"

#include <gdk/gdkx.h>

#include "platform/startup/ztWebContext.h"

namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

}  // namespace

ztBrowserWindow::ztBrowserWindow(ztWebContext* context, const ztWindowFeatures& features,
                                 Listener listener)
    : m_pWindow(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      m_pView(WEBKIT_WEB_VIEW(
          g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context->context(), nullptr))),
      m_listener(std::move(listener)) {
  gtk_window_set_default_size(GTK_WINDOW(m_pWindow),
                              features.width ? features.width : kDefaultWidth,
                              features.height ? features.height : kDefaultHeight);
  gtk_window_set_title(GTK_WINDOW(m_pWindow), "lyn");
  TrustFor(std::string());
  gtk_container_add(GTK_CONTAINER(m_pWindow), GTK_WIDGET(m_pView));
  g_signal_connect(m_pView, "decide-policy", G_CALLBACK(&OnDecidePolicy), this);
  g_signal_connect(m_pView, "notify::title", G_CALLBACK(&OnTitle), this);
  g_signal_connect(m_pWindow, "map-event", G_CALLBACK(&OnMapped), this);
  g_signal_connect(m_pWindow, "destroy", G_CALLBACK(&OnDestroyed), this);
}

ztBrowserWindow::~ztBrowserWindow() {
  if (m_pWindow) {
    g_signal_handlers_disconnect_by_data(m_pWindow, this);
    gtk_widget_destroy(m_pWindow);
  }
}

void ztBrowserWindow::TrustFor(const std::string& url) {
  WebKitSettings* settings = webkit_web_view_get_settings(m_pView);
  webkit_settings_set_enable_javascript(settings, ztWebContext::IsTrusted(url));
}

void ztBrowserWindow::Load(const std::string& url) {
  TrustFor(url);
  webkit_web_view_load_uri(m_pView, url.c_str());
}

void ztBrowserWindow::Show() {
  gtk_widget_show_all(m_pWindow);
}

unsigned long ztBrowserWindow::NativeWindow() const {
  GdkWindow* window = m_pWindow ? gtk_widget_get_window(m_pWindow) : nullptr;
  return window ? GDK_WINDOW_XID(window) : 0;
}

// Every navigation of the top frame, by link, script or redirect, passes here before the page
// is requested: scripts are allowed or refused for the page about to load.
gboolean ztBrowserWindow::OnDecidePolicy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  static_cast<ztBrowserWindow*>(self)->TrustFor(webkit_uri_request_get_uri(request));
  return FALSE;
}

void ztBrowserWindow::OnTitle(GObject* /*view*/, GParamSpec* /*spec*/, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  const char* title = webkit_web_view_get_title(window->m_pView);
  if (title && *title) gtk_window_set_title(GTK_WINDOW(window->m_pWindow), title);
}

gboolean ztBrowserWindow::OnMapped(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  if (!window->m_bShown) {
    window->m_bShown = true;
    if (window->m_listener.shown) window->m_listener.shown();
  }
  return FALSE;
}

void ztBrowserWindow::OnDestroyed(GtkWidget* /*widget*/, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  window->m_pWindow = nullptr;
  // The listener may delete the window: call a copy.
  const std::function<void()> destroyed = window->m_listener.destroyed;
  if (destroyed) destroyed();
}
