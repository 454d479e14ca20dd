/*
 * Asks the user, in a modal GTK dialog, either to pick an existing profile from a list or to type
 * the name of a new one, and passes the name to start with back through chosen. The call blocks in
 * gtk_dialog_run until a button is pressed or the dialog is closed.
 */
#include "platform/startup/ztProfileDialog.h"

#include <gtk/gtk.h>

bool ztRunProfileDialog(const std::vector<std::string>& profiles, const std::string& current,
                        std::string* chosen) {
  // With no default display no dialog can be shown, so false is returned and chosen is left
  // untouched.
  if (!gdk_display_get_default()) return false;
  GtkWidget* dialog =
      gtk_dialog_new_with_buttons("lyn - Choose User Profile", nullptr, GTK_DIALOG_MODAL, "_Cancel",
                                  GTK_RESPONSE_CANCEL, "_Start", GTK_RESPONSE_OK, nullptr);
  GtkWidget* box = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  GtkWidget* list = gtk_combo_box_text_new();
  for (size_t i = 0; i < profiles.size(); ++i) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(list), profiles[i].c_str());
    // The entry equal to current is preselected; with duplicates, the last match wins, and with no
    // match nothing is selected.
    if (profiles[i] == current) gtk_combo_box_set_active(GTK_COMBO_BOX(list), static_cast<int>(i));
  }
  GtkWidget* entry = gtk_entry_new();
  // Enter in the entry presses the default "_Start" button.
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_entry_set_placeholder_text(GTK_ENTRY(entry), "New profile");
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new("Choose a profile, or name a new one:"), FALSE,
                     FALSE, 4);
  gtk_box_pack_start(GTK_BOX(box), list, FALSE, FALSE, 4);
  gtk_box_pack_start(GTK_BOX(box), entry, FALSE, FALSE, 4);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_container_set_border_width(GTK_CONTAINER(dialog), 8);
  gtk_widget_show_all(dialog);
  gtk_widget_grab_focus(entry);
  bool confirmed = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (confirmed) {
    const char* typed = gtk_entry_get_text(GTK_ENTRY(entry));
    gchar* picked = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(list));
    *chosen = typed && *typed ? typed : picked ? picked : "";
    g_free(picked);
    confirmed = !chosen->empty();
  }
  gtk_widget_destroy(dialog);
  return confirmed;
}
