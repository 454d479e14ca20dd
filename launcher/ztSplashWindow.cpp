/*
 * Builds the splash as a popup GTK window holding an overlay: the image fills it and a label at
 * the bottom-left shows the status. LoadImage tries image files and falls back to a picture drawn
 * with cairo. Show and SetStatus each sync with the X server and run pending GTK events, so
 * changes appear at once. The destructor destroys the window and flushes.
 */
#include "launcher/ztSplashWindow.h"

#include <gdk/gdkx.h>

#include <cstdlib>

namespace {

// Lets the window server and GTK finish what is pending, so the splash is on screen.
void Flush() {
  // The sync waits until the X server has handled every pending request; the loop then runs GTK's
  // queued events without blocking.
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace

GdkPixbuf* ztSplashWindow::LoadImage() {
  const char* home = std::getenv("MOZILLA_FIVE_HOME");
  const std::string dir = home ? home : ".";
  // XPM is tried first. The first file that loads is used, and load errors are discarded.
  for (const char* name : {"splash.xpm", "splash.png"}) {
    if (GdkPixbuf* image = gdk_pixbuf_new_from_file((dir + "/" + name).c_str(), nullptr)) {
      return image;
    }
  }
  // Reached when neither file loads.
  return BuiltinImage();
}

// A deep blue field with the program's name, drawn rather than stored.
GdkPixbuf* ztSplashWindow::BuiltinImage() {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBuiltinWidth, kBuiltinHeight);
  cairo_t* cr = cairo_create(surface);
  // A vertical gradient from the top edge to the bottom one.
  cairo_pattern_t* field = cairo_pattern_create_linear(0, 0, 0, kBuiltinHeight);
  cairo_pattern_add_color_stop_rgb(field, 0, 0.10, 0.18, 0.36);
  cairo_pattern_add_color_stop_rgb(field, 1, 0.03, 0.06, 0.15);
  cairo_set_source(cr, field);
  cairo_paint(cr);
  cairo_pattern_destroy(field);
  cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
  cairo_select_font_face(cr, "serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 72);
  cairo_move_to(cr, 40, 130);
  cairo_show_text(cr, "lyn");
  cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 16);
  cairo_move_to(cr, 44, 165);
  cairo_show_text(cr, "Dictionaries and encyclopaedias");
  cairo_destroy(cr);
  // Copies the drawn surface into a new pixbuf owned by the caller; the surface is freed
  // afterwards.
  GdkPixbuf* image = gdk_pixbuf_get_from_surface(surface, 0, 0, kBuiltinWidth, kBuiltinHeight);
  cairo_surface_destroy(surface);
  return image;
}

ztSplashWindow::ztSplashWindow()
    : m_pWindow(gtk_window_new(GTK_WINDOW_POPUP)), m_pStatus(gtk_label_new("")) {
  // The size is read before our reference is dropped. The image widget holds its own reference, so
  // the unref below leaves the pixbuf alive.
  GdkPixbuf* image = LoadImage();
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), gtk_image_new_from_pixbuf(image));
  g_object_unref(image);
  gtk_widget_set_halign(m_pStatus, GTK_ALIGN_START);
  gtk_widget_set_valign(m_pStatus, GTK_ALIGN_END);
  gtk_widget_set_margin_start(m_pStatus, 8);
  gtk_widget_set_margin_bottom(m_pStatus, 6);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), m_pStatus);
  gtk_container_add(GTK_CONTAINER(m_pWindow), overlay);
  gtk_window_set_default_size(GTK_WINDOW(m_pWindow), width, height);
  // Both the default size and the size request are the image's, so the window is never smaller
  // than the picture.
  gtk_widget_set_size_request(m_pWindow, width, height);
  Screen* screen = gdk_x11_screen_get_xscreen(gdk_screen_get_default());
  // Centres on the X screen: a 1920x1080 screen and the 390x261 built-in picture give 765,410.
  gtk_window_move(GTK_WINDOW(m_pWindow), WidthOfScreen(screen) / 2 - width / 2,
                  HeightOfScreen(screen) / 2 - height / 2);
}

ztSplashWindow::~ztSplashWindow() {
  gtk_widget_destroy(m_pWindow);
  // Flushes so the window goes away at once.
  gdk_display_flush(gdk_display_get_default());
}

void ztSplashWindow::Show() {
  gtk_widget_show_all(m_pWindow);
  Flush();
}

void ztSplashWindow::SetStatus(const std::string& text) {
  // Escapes the text so markup characters in a status are shown as written.
  gchar* markup = g_markup_printf_escaped("<span foreground='#e0e4f0'>%s</span>", text.c_str());
  gtk_label_set_markup(GTK_LABEL(m_pStatus), markup);
  g_free(markup);
  Flush();
}
