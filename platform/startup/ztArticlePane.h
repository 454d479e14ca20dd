// ztArticlePane: a work's page shown inside a page of ours. The reader's page keeps the place
// of its article and asks, through the message handler "article", for the page of a work to
// be shown there: lyn lays the view without scripts over that place, so no script of the
// article runs and none reaches the gateway. What the reader does with the article (its hits,
// zoom, find, style, focus) passes through here; links followed in it, finds counted and keys
// meant for the reader go back to the reader's page as the document event "lyn-article".
//
// Messages, JSON objects by "op": show {url, rect}, place {rect}, hide, hit {anchor},
// zoom {level}, find {text, backwards}, focus, style {css}; rect is [x, y, width, height] in
// the page's pixels. Events: {"link": url, "since": ms}, {"loaded": url}, {"found": count},
// {"lookup": word}; "since" is the time from the key press or click in the article that
// followed the link (when one did, within a second), "loaded" tells a page shown here loaded.
#ifndef PLATFORM_STARTUP_ZTARTICLEPANE_H_
#define PLATFORM_STARTUP_ZTARTICLEPANE_H_

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

class ztArticlePane {
 public:
  // overlay holds the reader's view; article() gives the view without scripts (made on first
  // use); tell(detail) hands an event's JSON to the reader's page.
  ztArticlePane(GtkOverlay* overlay, WebKitWebView* reader, std::function<WebKitWebView*()> article,
                std::function<void(const std::string&)> tell);
  ~ztArticlePane();
  ztArticlePane(const ztArticlePane&) = delete;
  ztArticlePane& operator=(const ztArticlePane&) = delete;

  // Answers one message of the reader's page: "ok", or "refused" for a message it cannot take.
  std::string Handle(const std::string& message);
  // Whether the article view is shown in the reader's page.
  bool Shown() const { return m_bShown; }
  // Takes the article view out of the reader's page.
  void Hide();
  // Decides a navigation of the article view while it is shown here: only the pages the
  // reader asked for load; a link followed goes to the reader. Returns TRUE when decided.
  gboolean Decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  // Tells the reader's page an event (a JSON object).
  void Tell(const std::string& detail) { m_tell(detail); }

 private:
  // The article view, made and connected on first use.
  WebKitWebView* View();
  void Show(const std::string& url);
  void Place(int x, int y, int width, int height);
  void Load(const std::string& url);
  void Focus();
  void Find(const std::string& text, bool backwards);
  void Style(const std::string& css);
  static gboolean OnPosition(GtkOverlay* overlay, GtkWidget* widget, GdkRectangle* allocation,
                             gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static void OnLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  // The link event of url, with the time since the article's last key press or click.
  std::string LinkEvent(const std::string& url) const;
  static void OnFound(WebKitFindController* finder, guint count, gpointer self);
  static void OnNotFound(WebKitFindController* finder, gpointer self);
  // Adds the content filter, once compiled, to the article view, then loads the page asked
  // for meanwhile.
  static void OnFilterSaved(GObject* store, GAsyncResult* result, gpointer view);
  void FilterReady();

  GtkOverlay* m_pOverlay;
  WebKitWebView* m_pReader;
  WebKitWebView* m_pView = nullptr;  // the article view once made
  std::function<WebKitWebView*()> m_article;
  std::function<void(const std::string&)> m_tell;
  GdkRectangle m_place = {0, 0, 1, 1};
  std::string m_sPage;       // the page asked for, without its fragment
  std::string m_sFind;       // the text found last
  std::string m_sWaiting;    // the page asked for before the content filter was in place
  bool m_bFiltered = false;  // the content filter is in place (or could not be made)
  bool m_bShown = false;
  gint64 m_iPressed = 0;  // the monotonic time of the article's last key press or click
};

#endif  // PLATFORM_STARTUP_ZTARTICLEPANE_H_
