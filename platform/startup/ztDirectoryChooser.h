// ztDirectoryChooser: GTK's dialog for choosing a directory, opened for a page of ours
// by its message (the handler "directory" of the window): the message is a JSON object
// {"title", "accept", "cancel", "folder"} read by ztDirectoryRequest (the dialog's title, its
// buttons' labels, the folder it shows first; each may be missing), and the page's promise
// resolves, once the dialog closes, with the directory chosen, or "" when none was. One dialog at a
// time: a request made while one is open is answered "" at once.
#ifndef PLATFORM_STARTUP_ZTDIRECTORYCHOOSER_H_
#define PLATFORM_STARTUP_ZTDIRECTORYCHOOSER_H_

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

class ztDirectoryChooser {
 public:
  explicit ztDirectoryChooser(GtkWindow* parent) : m_pParent(parent) {}
  // An open dialog is closed and its page answered "".
  ~ztDirectoryChooser();
  ztDirectoryChooser(const ztDirectoryChooser&) = delete;
  ztDirectoryChooser& operator=(const ztDirectoryChooser&) = delete;

  // Opens the dialog the message asks for; reply, made in context, is answered when it closes.
  void Choose(const std::string& message, JSCContext* context, WebKitScriptMessageReply* reply);

 private:
  static void OnMapped(GtkWidget* dialog, gpointer parent);
  static void OnResponse(GtkDialog* dialog, gint response, gpointer self);
  // Answers the page waiting for the dialog and forgets the dialog.
  void Answer(const std::string& directory);

  GtkWindow* m_pParent;
  GtkWidget* m_pDialog = nullptr;  // the dialog while it is open
  JSCContext* m_pContext = nullptr;
  WebKitScriptMessageReply* m_pReply = nullptr;
};

#endif  // PLATFORM_STARTUP_ZTDIRECTORYCHOOSER_H_
