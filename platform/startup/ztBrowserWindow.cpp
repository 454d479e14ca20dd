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
      m_listener(std::move(listener)),
      m_gateway(std::make_unique<ztScriptGateway>()) {
  // The view outlives its window's destruction until this object goes.
  g_object_ref_sink(m_pView);
  WebKitUserContentManager* scripts = webkit_web_view_get_user_content_manager(m_pView);
  webkit_user_content_manager_register_script_message_handler_with_reply(scripts, "zt", nullptr);
  g_signal_connect(scripts, "script-message-with-reply-received::zt", G_CALLBACK(&OnScriptMessage),
                   this);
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
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(m_pView), this);
  if (m_pWindow) {
    g_signal_handlers_disconnect_by_data(m_pWindow, this);
    gtk_widget_destroy(m_pWindow);
  }
  g_signal_handlers_disconnect_by_data(m_pView, this);
  g_object_unref(m_pView);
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

// The page that sent the message is the one the view shows: only the application's own may
// call. Any other gets no answer (its promise resolves to undefined).
gboolean ztBrowserWindow::OnScriptMessage(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                          WebKitScriptMessageReply* reply, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  const char* uri = webkit_web_view_get_uri(window->m_pView);
  if (!uri || !ztWebContext::IsTrusted(uri) || !jsc_value_is_string(value)) return TRUE;
  gchar* request = jsc_value_to_string(value);
  const std::string answer = window->m_gateway->Call(request ? request : "");
  g_free(request);
  JSCValue* result = jsc_value_new_string(jsc_value_get_context(value), answer.c_str());
  webkit_script_message_reply_return_value(reply, result);
  g_object_unref(result);
  return TRUE;
}
