#include "platform/startup/ztBrowserWindow.h"

#include <gdk/gdkx.h>

#include <nlohmann/json.hpp>

#include "platform/startup/ztWebContext.h"

namespace {

const char kReaderPage[] = "chrome://lyn/content/reader/reader.html";

// Blank pages belong to no one: either view may show them, in place.
bool Neutral(const std::string& url) {
  return url.compare(0, 6, "about:") == 0;
}

// Answers a page's message (a string) with what answer makes of it.
void Reply(JSCValue* value, WebKitScriptMessageReply* reply,
           const std::function<std::string(const std::string&)>& answer) {
  gchar* request = jsc_value_to_string(value);
  const std::string text = answer(request ? request : "");
  g_free(request);
  JSCValue* result = jsc_value_new_string(jsc_value_get_context(value), text.c_str());
  webkit_script_message_reply_return_value(reply, result);
  g_object_unref(result);
}

}  // namespace

ztBrowserWindow::ztBrowserWindow(ztWebContext* context, const ztWindowFeatures& features,
                                 Listener listener)
    : m_pContext(context),
      m_pWindow(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      m_pOverlay(gtk_overlay_new()),
      m_pTrusted(MakeView(true)),
      m_listener(std::move(listener)),
      m_gateway(std::make_unique<ztScriptGateway>()) {
  WebKitUserContentManager* scripts = webkit_web_view_get_user_content_manager(m_pTrusted);
  webkit_user_content_manager_register_script_message_handler_with_reply(scripts, "zt", nullptr);
  g_signal_connect(scripts, "script-message-with-reply-received::zt", G_CALLBACK(&OnScriptMessage),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(scripts, "article",
                                                                         nullptr);
  g_signal_connect(scripts, "script-message-with-reply-received::article",
                   G_CALLBACK(&OnArticleMessage), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(scripts, "directory",
                                                                         nullptr);
  g_signal_connect(scripts, "script-message-with-reply-received::directory",
                   G_CALLBACK(&OnDirectoryMessage), this);
  m_chooser = std::make_unique<ztDirectoryChooser>(GTK_WINDOW(m_pWindow));
  gtk_container_add(GTK_CONTAINER(m_pWindow), m_pOverlay);
  m_pane = std::make_unique<ztArticlePane>(
      GTK_OVERLAY(m_pOverlay), m_pTrusted,
      [this] {
        if (!m_pUntrusted) m_pUntrusted = MakeView(false);
        return m_pUntrusted;
      },
      [this](const std::string& detail) { TellPage(detail); });
  int width = 0, height = 0;
  ztRememberedSize::Default(&width, &height);
  gtk_window_set_default_size(GTK_WINDOW(m_pWindow), features.width ? features.width : width,
                              features.height ? features.height : height);
  m_size = std::make_unique<ztRememberedSize>(GTK_WINDOW(m_pWindow));
  gtk_window_set_title(GTK_WINDOW(m_pWindow), "lyn");
  if (features.dialog) {
    gtk_window_set_type_hint(GTK_WINDOW(m_pWindow), GDK_WINDOW_TYPE_HINT_DIALOG);
  }
  g_signal_connect(m_pWindow, "map-event", G_CALLBACK(&OnMapped), this);
  g_signal_connect(m_pWindow, "destroy", G_CALLBACK(&OnDestroyed), this);
}

ztBrowserWindow::~ztBrowserWindow() {
  m_chooser.reset();
  m_pane.reset();
  m_size.reset();
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(m_pTrusted), this);
  if (m_pWindow) {
    g_signal_handlers_disconnect_by_data(m_pWindow, this);
    gtk_widget_destroy(m_pWindow);
  }
  for (WebKitWebView* view : {m_pTrusted, m_pUntrusted}) {
    if (!view) continue;
    g_signal_handlers_disconnect_by_data(view, this);
    g_object_unref(view);
  }
}

WebKitWebView* ztBrowserWindow::MakeView(bool trusted) {
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m_pContext->context(), nullptr));
  // Held here: a view taken out of the window, or the window destroyed, leaves it alive.
  g_object_ref_sink(view);
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_javascript(settings, trusted);
  // Works' pages are UTF-8 text that seldom says so.
  if (!trusted) webkit_settings_set_default_charset(settings, "utf-8");
  g_signal_connect(view, "decide-policy", G_CALLBACK(&OnDecidePolicy), this);
  g_signal_connect(view, "notify::title", G_CALLBACK(&OnTitle), this);
  return view;
}

void ztBrowserWindow::Present(WebKitWebView* view) {
  if (view == m_pShown || !m_pWindow) return;
  if (m_pShown) gtk_container_remove(GTK_CONTAINER(m_pOverlay), GTK_WIDGET(m_pShown));
  gtk_container_add(GTK_CONTAINER(m_pOverlay), GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  m_pShown = view;
  const char* title = webkit_web_view_get_title(view);
  gtk_window_set_title(GTK_WINDOW(m_pWindow), title && *title ? title : "lyn");
}

void ztBrowserWindow::Load(const std::string& url) {
  WebKitWebView* view = m_pShown ? m_pShown : m_pTrusted;
  if (!Neutral(url)) {
    if (ztWebContext::IsTrusted(url)) {
      view = m_pTrusted;
    } else {
      if (!m_pUntrusted) m_pUntrusted = MakeView(false);
      view = m_pUntrusted;
    }
  }
  // A page in the whole window ends the article shown in a reader's page.
  if (!Neutral(url)) m_pane->Hide();
  Present(view);
  webkit_web_view_load_uri(view, url.c_str());
}

bool ztBrowserWindow::LookUp(const std::string& word) {
  if (!m_pWindow || m_pShown != m_pTrusted) return false;
  const char* uri = webkit_web_view_get_uri(m_pTrusted);
  if (!uri || std::string(uri).compare(0, sizeof kReaderPage - 1, kReaderPage) != 0) return false;
  TellPage(nlohmann::json({{"lookup", word}})
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  gtk_window_present(GTK_WINDOW(m_pWindow));
  return true;
}

void ztBrowserWindow::TellPage(const std::string& detail) {
  const std::string script =
      "document.dispatchEvent(new CustomEvent('lyn-article', {detail: " + detail + "}))";
  webkit_web_view_evaluate_javascript(m_pTrusted, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

void ztBrowserWindow::Show() {
  gtk_widget_show_all(m_pWindow);
}

unsigned long ztBrowserWindow::NativeWindow() const {
  GdkWindow* window = m_pWindow ? gtk_widget_get_window(m_pWindow) : nullptr;
  return window ? GDK_WINDOW_XID(window) : 0;
}

// Every navigation, of a view's top frame or of a frame inside, passes here before its page is
// requested. The view running scripts takes only our pages: another page goes to the other
// view, in the whole window (also one that a page of ours asked for in a frame). The other
// view never takes one of ours.
gboolean ztBrowserWindow::OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* window = static_cast<ztBrowserWindow*>(self);
  if (view == window->m_pUntrusted && window->m_pane->Shown()) {
    return window->m_pane->Decide(decision, type);
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* requested = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = requested ? requested : "";
  const bool trusted = ztWebContext::IsTrusted(url);
  const bool fits = Neutral(url) || trusted == (view == window->m_pTrusted);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && fits) return FALSE;
  webkit_policy_decision_ignore(decision);
  // Pages open in this window, never in a new one; a page not ours never opens one of ours.
  if (!trusted || view == window->m_pTrusted) window->Load(url);
  return TRUE;
}

void ztBrowserWindow::OnTitle(GObject* view, GParamSpec* /*spec*/, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  const char* title = webkit_web_view_get_title(WEBKIT_WEB_VIEW(view));
  if (window->m_pWindow && WEBKIT_WEB_VIEW(view) == window->m_pShown && title && *title) {
    gtk_window_set_title(GTK_WINDOW(window->m_pWindow), title);
  }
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
  window->m_size.reset();
  window->m_chooser.reset();
  window->m_pWindow = nullptr;
  // The listener may delete the window: call a copy.
  const std::function<void()> destroyed = window->m_listener.destroyed;
  if (destroyed) destroyed();
}

// Only the view of our pages has the handler; the page it shows must still be one of ours.
// Any other sender gets no answer (its promise resolves to undefined).
gboolean ztBrowserWindow::OnScriptMessage(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                          WebKitScriptMessageReply* reply, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  if (!window->TrustedPageShown() || !jsc_value_is_string(value)) return TRUE;
  Reply(value, reply,
        [window](const std::string& request) { return window->m_gateway->Call(request); });
  return TRUE;
}

// The reader's page placing and driving its article; answered like the gateway, only to ours
// while it is the page shown.
gboolean ztBrowserWindow::OnArticleMessage(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                           WebKitScriptMessageReply* reply, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  if (!window->OursShown(value)) return TRUE;
  Reply(value, reply,
        [window](const std::string& request) { return window->m_pane->Handle(request); });
  return TRUE;
}

// A page of ours asking for a directory; the answer comes when the user has chosen.
gboolean ztBrowserWindow::OnDirectoryMessage(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                             WebKitScriptMessageReply* reply, gpointer self) {
  auto* window = static_cast<ztBrowserWindow*>(self);
  if (!window->OursShown(value) || !window->m_chooser) return TRUE;
  gchar* message = jsc_value_to_string(value);
  window->m_chooser->Choose(message ? message : "", jsc_value_get_context(value), reply);
  g_free(message);
  return TRUE;
}

bool ztBrowserWindow::OursShown(JSCValue* message) const {
  return TrustedPageShown() && m_pShown == m_pTrusted && jsc_value_is_string(message);
}

bool ztBrowserWindow::TrustedPageShown() const {
  const char* uri = webkit_web_view_get_uri(m_pTrusted);
  return uri && ztWebContext::IsTrusted(uri);
}
