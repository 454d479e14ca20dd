// ztSplashWindow: the start-up splash, a borderless window of the image's size centred on the
// screen, with the start-up's progress written across its foot. The image is "splash.xpm" (or
// "splash.png", since image libraries may lack an XPM reader) in $MOZILLA_FIVE_HOME, or in the
// current directory when that is unset; else a built-in 390x261 picture.
#ifndef LAUNCHER_ZTSPLASHWINDOW_H_
#define LAUNCHER_ZTSPLASHWINDOW_H_

#include <gtk/gtk.h>

#include <string>

class ztSplashWindow {
 public:
  ztSplashWindow();
  ~ztSplashWindow();
  ztSplashWindow(const ztSplashWindow&) = delete;
  ztSplashWindow& operator=(const ztSplashWindow&) = delete;

  // Shows the window and lets it paint before start-up goes on.
  void Show();
  void SetStatus(const std::string& text);

  static constexpr int kBuiltinWidth = 390;
  static constexpr int kBuiltinHeight = 261;

 private:
  static GdkPixbuf* LoadImage();
  static GdkPixbuf* BuiltinImage();

  GtkWidget* m_pWindow;
  GtkWidget* m_pStatus;
};

#endif  // LAUNCHER_ZTSPLASHWINDOW_H_
