// ztRememberedSize: the size of the application's windows, kept in the profile's preferences
// ("window.width", "window.height") half a second after the user last changed it, so that the
// next window opens as the last one was left, even after a crash.
#ifndef PLATFORM_STARTUP_ZTREMEMBEREDSIZE_H_
#define PLATFORM_STARTUP_ZTREMEMBEREDSIZE_H_

#include <gtk/gtk.h>

class ztRememberedSize {
 public:
  // Follows window's size until the object goes.
  explicit ztRememberedSize(GtkWindow* window);
  ~ztRememberedSize();
  ztRememberedSize(const ztRememberedSize&) = delete;
  ztRememberedSize& operator=(const ztRememberedSize&) = delete;

  // The size of a new window: the one remembered, else 1100x750, within the screen's work
  // area.
  static void Default(int* width, int* height);

 private:
  static gboolean OnConfigured(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean OnQuiet(gpointer self);

  GtkWindow* m_pWindow;
  guint m_uTimer = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;
};

#endif  // PLATFORM_STARTUP_ZTREMEMBEREDSIZE_H_
