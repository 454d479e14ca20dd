/*
 * Drives the script-less article view inside the reader's window from the reader's JSON messages.
 * Handle parses one message, applies its rect through Place, then runs the op; hit, zoom, find and
 * focus act only while the view is shown, while show and style make the view through View on first
 * use. The view's page loads wait in m_sWaiting until OnFilterSaved reports the content filter
 * saved, and m_sPage, the page last asked for, is what Decide lets load. Key presses, clicks,
 * loads and find results come back through static GTK and WebKit callbacks that turn them into
 * events told to the reader's page.
 */
#include "platform/startup/ztArticlePane.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/startup/ztArticleMessage.h"

namespace {

// The rules of the article view's content filter: nothing loads but the work's own pages and
// media ("zt:") and inline data, so an article cannot call out to the network.
const char kOnlyWorksPages[] = R"([
  {"trigger": {"url-filter": ".*"}, "action": {"type": "block"}},
  {"trigger": {"url-filter": "^zt:"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^data:"}, "action": {"type": "ignore-previous-rules"}},
  {"trigger": {"url-filter": "^about:"}, "action": {"type": "ignore-previous-rules"}}
])";

// The pane of an article view, kept on the view while the pane lives.
const char kPaneKey[] = "zt-article-pane";

std::string WithoutFragment(const std::string& url) {
  // With no '#', find gives npos and the whole url is kept.
  return url.substr(0, url.find('#'));
}

// Keys pressed in the article that belong to the reader: Escape, F3, Alt with any key,
// Ctrl+L, Ctrl+F and the zoom keys.
bool IsReaderKey(const GdkEventKey* event) {
  // Masking with the default modifier mask drops lock and similar state bits, so Caps Lock does
  // not hide Ctrl or Alt.
  const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
  // Lowered so that a shifted letter still matches the lowercase cases below.
  const guint key = gdk_keyval_to_lower(event->keyval);
  if (key == GDK_KEY_Escape || key == GDK_KEY_F3 || (modifiers & GDK_MOD1_MASK)) return true;
  if (!(modifiers & GDK_CONTROL_MASK)) return false;
  switch (key) {
    case GDK_KEY_l:
    case GDK_KEY_f:
    case GDK_KEY_plus:
    case GDK_KEY_minus:
    case GDK_KEY_equal:
    case GDK_KEY_0:
    case GDK_KEY_KP_Add:
    case GDK_KEY_KP_Subtract:
    case GDK_KEY_KP_0:
      return true;
    default:
      return false;
  }
}

}  // namespace

ztArticlePane::ztArticlePane(GtkOverlay* overlay, WebKitWebView* reader,
                             std::function<WebKitWebView*()> article,
                             std::function<void(const std::string&)> tell)
    : m_pOverlay(overlay),
      m_pReader(reader),
      m_article(std::move(article)),
      m_tell(std::move(tell)) {
  // The overlay asks this for each child's place; OnPosition answers only for the article view.
  g_signal_connect(m_pOverlay, "get-child-position", G_CALLBACK(&OnPosition), this);
}

ztArticlePane::~ztArticlePane() {
  g_signal_handlers_disconnect_by_data(m_pOverlay, this);
  if (!m_pView) return;
  // Clearing the view's pane pointer makes an OnFilterSaved still pending find no pane instead of
  // this destroyed one.
  g_object_set_data(G_OBJECT(m_pView), kPaneKey, nullptr);
  g_signal_handlers_disconnect_by_data(m_pView, this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_find_controller(m_pView), this);
}

std::string ztArticlePane::Handle(const std::string& text) {
  ztArticleMessage message;
  if (!message.Parse(text)) return "refused";
  // Placed before the op runs, so a show carrying a rect loads its page already in place.
  if (message.hasRect) Place(message.rect[0], message.rect[1], message.rect[2], message.rect[3]);
  // Taken before the op, so the message's own show or hide does not change whether the later ops
  // below act.
  const bool shown = m_bShown;
  switch (message.op) {
    case ztArticleMessage::kShow:
      Show(message.url);
      break;
    case ztArticleMessage::kHide:
      Hide();
      break;
    case ztArticleMessage::kHit:
      if (shown) Load(m_sPage + "#" + message.anchor);
      break;
    case ztArticleMessage::kZoom:
      if (shown) webkit_web_view_set_zoom_level(m_pView, message.level);
      break;
    case ztArticleMessage::kFind:
      if (shown) Find(message.text, message.backwards);
      break;
    case ztArticleMessage::kFocus:
      if (shown) Focus();
      break;
    case ztArticleMessage::kStyle:
      Style(message.css);
      break;
    default:  // place: done above
      break;
  }
  // "ok" also when the op was skipped because the view is not shown.
  return "ok";
}

WebKitWebView* ztArticlePane::View() {
  if (m_pView) return m_pView;
  // Made only once; every later call returns the same view.
  m_pView = m_article();
  g_signal_connect(m_pView, "key-press-event", G_CALLBACK(&OnKey), this);
  g_signal_connect(m_pView, "button-press-event", G_CALLBACK(&OnButton), this);
  g_signal_connect(m_pView, "load-changed", G_CALLBACK(&OnLoad), this);
  WebKitFindController* finder = webkit_web_view_get_find_controller(m_pView);
  g_signal_connect(finder, "counted-matches", G_CALLBACK(&OnFound), this);
  g_signal_connect(finder, "failed-to-find-text", G_CALLBACK(&OnNotFound), this);
  // Compiled once into the user's cache, then added to the view; no article loads before.
  g_object_set_data(G_OBJECT(m_pView), kPaneKey, this);
  gchar* path = g_build_filename(g_get_user_cache_dir(), "ztreader", "content-filters", nullptr);
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(path);
  g_free(path);
  // The size leaves out the string's terminating NUL; the bytes are static, so no copy is needed.
  GBytes* rules = g_bytes_new_static(kOnlyWorksPages, sizeof kOnlyWorksPages - 1);
  webkit_user_content_filter_store_save(store, "articles", rules, nullptr, &OnFilterSaved,
                                        g_object_ref(m_pView));
  g_bytes_unref(rules);
  g_object_unref(store);
  // Its web process starts now, not with the first article.
  webkit_web_view_load_uri(m_pView, "about:blank");
  return m_pView;
}

void ztArticlePane::OnFilterSaved(GObject* store, GAsyncResult* result, gpointer view) {
  GError* error = nullptr;
  WebKitUserContentFilter* filter = webkit_user_content_filter_store_save_finish(
      WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  if (filter) {
    webkit_user_content_manager_add_filter(
        webkit_web_view_get_user_content_manager(WEBKIT_WEB_VIEW(view)), filter);
    webkit_user_content_filter_unref(filter);
  } else {
    // After a failure the filter is missing, but FilterReady still runs below, so waiting pages
    // load all the same.
    g_warning("lyn: the articles' content filter is not used: %s", error ? error->message : "");
    g_clear_error(&error);
  }
  auto* pane = static_cast<ztArticlePane*>(g_object_get_data(G_OBJECT(view), kPaneKey));
  if (pane) pane->FilterReady();
  g_object_unref(view);
}

void ztArticlePane::FilterReady() {
  m_bFiltered = true;
  // Only the last page asked for before the filter was ready is loaded; earlier ones were
  // overwritten.
  if (m_sWaiting.empty()) return;
  Load(m_sWaiting);
  m_sWaiting.clear();
}

void ztArticlePane::Show(const std::string& url) {
  View();
  if (!m_bShown) {
    // The view may be showing a page in the whole window: it leaves it for the article's place.
    GtkWidget* parent = gtk_widget_get_parent(GTK_WIDGET(m_pView));
    // Removing it first is needed because a widget with a parent cannot be added to the overlay.
    if (parent) gtk_container_remove(GTK_CONTAINER(parent), GTK_WIDGET(m_pView));
    gtk_overlay_add_overlay(m_pOverlay, GTK_WIDGET(m_pView));
    gtk_widget_show(GTK_WIDGET(m_pView));
    m_bShown = true;
  }
  Load(url);
}

void ztArticlePane::Hide() {
  if (!m_bShown) return;
  m_bShown = false;
  // Clearing the page makes Decide refuse navigations to the last article's page until another is
  // asked for.
  m_sPage.clear();
  gtk_container_remove(GTK_CONTAINER(m_pOverlay), GTK_WIDGET(m_pView));
}

// The view is laid out again only when its place changed (each article shown tells it).
void ztArticlePane::Place(int x, int y, int width, int height) {
  // A width or height of 0 or below becomes 1, so {5, 5, 0, -3} is kept as {5, 5, 1, 1}.
  const GdkRectangle place = {x, y, std::max(width, 1), std::max(height, 1)};
  if (gdk_rectangle_equal(&place, &m_place)) return;
  m_place = place;
  // While hidden, only m_place changes; OnPosition uses it when the view is shown.
  if (m_bShown) gtk_widget_queue_resize(GTK_WIDGET(m_pView));
}

// Before the content filter is in place, the page waits for it (the last one asked for).
void ztArticlePane::Load(const std::string& url) {
  // Set even while the load waits, so Decide already knows the page: "zt:a.html#n3" keeps
  // "zt:a.html".
  m_sPage = WithoutFragment(url);
  if (!m_bFiltered) {
    m_sWaiting = url;
    return;
  }
  webkit_web_view_load_uri(m_pView, url.c_str());
}

// The focus goes to the article's view, then a Tab moves it to the article's first link.
void ztArticlePane::Focus() {
  GtkWidget* view = GTK_WIDGET(m_pView);
  GdkWindow* window = gtk_widget_get_window(view);
  gtk_widget_grab_focus(view);
  // Without a window the view is not realized and no Tab can be sent; only the focus is moved.
  if (!window) return;
  GdkDisplay* display = gdk_window_get_display(window);
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  guint16 keycode = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), GDK_KEY_Tab, &keys,
                                        &count) &&
      count > 0) {
    // The first hardware key that gives Tab in the current keymap; 0 when none does.
    keycode = static_cast<guint16>(keys[0].keycode);
  }
  g_free(keys);
  for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* tab = gdk_event_new(type);
    // Referenced because gdk_event_free releases the event's window.
    tab->key.window = GDK_WINDOW(g_object_ref(window));
    tab->key.send_event = TRUE;
    tab->key.time = GDK_CURRENT_TIME;
    tab->key.keyval = GDK_KEY_Tab;
    tab->key.hardware_keycode = keycode;
    gdk_event_set_device(tab, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    // A press and then a release are sent, as a real Tab would give.
    gtk_widget_event(view, tab);
    gdk_event_free(tab);
  }
}

void ztArticlePane::Find(const std::string& text, bool backwards) {
  WebKitFindController* finder = webkit_web_view_get_find_controller(m_pView);
  // An empty text ends the search and forgets the last text, so the next text starts a fresh
  // search.
  if (text.empty()) {
    m_sFind.clear();
    webkit_find_controller_search_finish(finder);
    return;
  }
  // The same text again steps to the next or previous match instead of searching anew.
  if (text == m_sFind) {
    backwards ? webkit_find_controller_search_previous(finder)
              : webkit_find_controller_search_next(finder);
    return;
  }
  m_sFind = text;
  const guint options = WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND |
                        (backwards ? WEBKIT_FIND_OPTIONS_BACKWARDS : 0);
  webkit_find_controller_search(finder, text.c_str(), options, G_MAXUINT);
  // Counting separately makes counted-matches fire, and OnFound tells the count.
  webkit_find_controller_count_matches(finder, text.c_str(), options, G_MAXUINT);
}

void ztArticlePane::Style(const std::string& css) {
  WebKitUserContentManager* styles = webkit_web_view_get_user_content_manager(View());
  // Each style message replaces every earlier sheet; an empty css leaves one empty sheet.
  webkit_user_content_manager_remove_all_style_sheets(styles);
  WebKitUserStyleSheet* sheet =
      webkit_user_style_sheet_new(css.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                  WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(styles, sheet);
  webkit_user_style_sheet_unref(sheet);
}

gboolean ztArticlePane::OnPosition(GtkOverlay* /*overlay*/, GtkWidget* widget,
                                   GdkRectangle* allocation, gpointer self) {
  auto* pane = static_cast<ztArticlePane*>(self);
  // FALSE lets the overlay place its other children as usual.
  if (widget != GTK_WIDGET(pane->m_pView)) return FALSE;
  *allocation = pane->m_place;
  return TRUE;
}

// The reader's keys go to the reader's page, with the focus; the article keeps the others.
gboolean ztArticlePane::OnKey(GtkWidget* /*widget*/, GdkEventKey* event, gpointer self) {
  auto* pane = static_cast<ztArticlePane*>(self);
  // Every key press is recorded, also while hidden, for LinkEvent's "since".
  pane->m_iPressed = g_get_monotonic_time();
  if (!pane->m_bShown || !IsReaderKey(event)) return FALSE;
  gtk_widget_grab_focus(GTK_WIDGET(pane->m_pReader));
  // The same event is handed to the reader's view, and TRUE keeps the article from handling it
  // too.
  gtk_widget_event(GTK_WIDGET(pane->m_pReader), reinterpret_cast<GdkEvent*>(event));
  return TRUE;
}

gboolean ztArticlePane::OnButton(GtkWidget* /*widget*/, GdkEventButton* /*event*/, gpointer self) {
  static_cast<ztArticlePane*>(self)->m_iPressed = g_get_monotonic_time();
  return FALSE;
}

void ztArticlePane::OnLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto* pane = static_cast<ztArticlePane*>(self);
  // Loads while the view is shown elsewhere or hidden tell nothing.
  if (event != WEBKIT_LOAD_FINISHED || !pane->m_bShown) return;
  const char* url = webkit_web_view_get_uri(view);
  pane->Tell(nlohmann::json({{"loaded", url ? url : ""}})
                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string ztArticlePane::LinkEvent(const std::string& url) const {
  nlohmann::json event = {{"link", url}};
  const gint64 since = g_get_monotonic_time() - m_iPressed;
  // since is in microseconds: 250000 gives "since": 250 ms. After a second or more, or with no
  // press yet (m_iPressed 0), the member is left out.
  if (since < G_USEC_PER_SEC) event["since"] = static_cast<double>(since) / 1000;
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ztArticlePane::OnFound(WebKitFindController* /*finder*/, guint count, gpointer self) {
  static_cast<ztArticlePane*>(self)->Tell(nlohmann::json({{"found", count}}).dump());
}

void ztArticlePane::OnNotFound(WebKitFindController* /*finder*/, gpointer self) {
  static_cast<ztArticlePane*>(self)->Tell(nlohmann::json({{"found", 0}}).dump());
}

gboolean ztArticlePane::Decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // Responses are left to WebKit's default; only navigations and new-window requests are decided
  // here.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* requested = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = requested ? requested : "";
  // Compared without fragments, so the article's own anchors, e.g. "zt:a.html#n5" while m_sPage is
  // "zt:a.html", count as asked.
  const bool asked = WithoutFragment(url) == m_sPage;
  // The article's own anchors, and the pages the reader asked for, load in the view.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && asked) return FALSE;
  webkit_policy_decision_ignore(decision);
  // Only link clicks are told; other navigations are ignored without an event.
  if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED) {
    Tell(LinkEvent(url));
  }
  return TRUE;
}
