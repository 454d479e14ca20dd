/*
 * Opens a modal GTK folder chooser for a page's script message and resolves that message's promise
 * when the dialog closes. Choose parses the request, builds the dialog and keeps references to the
 * reply and its JavaScript context. OnResponse and the destructor both go through Answer, the only
 * place the dialog is destroyed and the reply answered and released. A non-null m_pDialog marks a
 * request in progress.
 */
#include "platform/startup/ztDirectoryChooser.h"

#include <algorithm>

#include "platform/startup/ztDirectoryRequest.h"

namespace {

// The dialog's usual size, smaller in a smaller window.
constexpr int kWidth = 820;
constexpr int kHeight = 560;

void Return(JSCContext* context, WebKitScriptMessageReply* reply, const std::string& text) {
  // The reply receives the value, and the reference made here is dropped right after.
  JSCValue* value = jsc_value_new_string(context, text.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

}  // namespace

ztDirectoryChooser::~ztDirectoryChooser() {
  // Answers "" if a dialog is still open, so the page's promise does not stay pending; with none
  // open, Answer returns at once.
  Answer("");
}

void ztDirectoryChooser::Choose(const std::string& text, JSCContext* context,
                                WebKitScriptMessageReply* reply) {
  // The earlier request keeps waiting for its dialog; only the new one is refused.
  if (m_pDialog) {
    Return(context, reply, "");
    return;
  }
  ztDirectoryRequest request;
  request.Parse(text);
  // Empty labels fall back to GTK's mnemonic defaults "_Cancel" and "_Open".
  m_pDialog = gtk_file_chooser_dialog_new(
      request.title.c_str(), m_pParent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
      request.cancel.empty() ? "_Cancel" : request.cancel.c_str(), GTK_RESPONSE_CANCEL,
      request.accept.empty() ? "_Open" : request.accept.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(m_pDialog), GTK_RESPONSE_ACCEPT);
  gtk_window_set_modal(GTK_WINDOW(m_pDialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(m_pDialog), TRUE);
  // The chooser sizes itself as it is shown: it is laid within its window once it is.
  g_signal_connect_after(m_pDialog, "map", G_CALLBACK(&OnMapped), m_pParent);
  if (!request.folder.empty()) {
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(m_pDialog), request.folder.c_str());
  }
  // Both are kept because the reply is answered later, after Choose has returned.
  m_pContext = JSC_CONTEXT(g_object_ref(context));
  m_pReply = webkit_script_message_reply_ref(reply);
  g_signal_connect(m_pDialog, "response", G_CALLBACK(&OnResponse), this);
  gtk_widget_show(m_pDialog);
}

// Within the window it belongs to, however small the screen, and over its middle.
void ztDirectoryChooser::OnMapped(GtkWidget* dialog, gpointer parent) {
  // Without a parent, the area is 10/9 of the usual size at the origin. Integer division then
  // yields 819×559 at (46, 31). With a parent of 600×400 at (100, 50): w = min(820, 540) = 540, h
  // = min(560, 360) = 360, and the dialog moves to (130, 70).
  int x = 0, y = 0, width = kWidth * 10 / 9, height = kHeight * 10 / 9;
  if (parent) {
    gtk_window_get_position(GTK_WINDOW(parent), &x, &y);
    gtk_window_get_size(GTK_WINDOW(parent), &width, &height);
  }
  const int w = std::min(kWidth, width * 9 / 10), h = std::min(kHeight, height * 9 / 10);
  gtk_window_resize(GTK_WINDOW(dialog), w, h);
  gtk_window_move(GTK_WINDOW(dialog), x + (width - w) / 2, y + (height - h) / 2);
}

void ztDirectoryChooser::OnResponse(GtkDialog* dialog, gint response, gpointer self) {
  std::string directory;
  // Any other response, including closing the dialog, gives ""; so does accept with no local
  // filename.
  if (response == GTK_RESPONSE_ACCEPT) {
    gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (chosen) directory = chosen;
    g_free(chosen);
  }
  static_cast<ztDirectoryChooser*>(self)->Answer(directory);
}

void ztDirectoryChooser::Answer(const std::string& directory) {
  if (!m_pDialog) return;
  GtkWidget* dialog = m_pDialog;
  // Clearing m_pDialog first makes a second Answer return early, and disconnecting keeps any later
  // signal of the dying dialog from reaching this object.
  m_pDialog = nullptr;
  g_signal_handlers_disconnect_by_data(dialog, this);
  gtk_widget_destroy(dialog);
  // The reply is answered before its reference and the context are released.
  Return(m_pContext, m_pReply, directory);
  webkit_script_message_reply_unref(m_pReply);
  g_object_unref(m_pContext);
  m_pReply = nullptr;
  m_pContext = nullptr;
}
