#include "launcher/ztToolkit.h"

#include <EGL/egl.h>
#include <gtk/gtk.h>

#include "launcher/ztScopedEnvironment.h"

namespace {

// GL dispatch (libglvnd) reads its list of EGL drivers once, at the first EGL call of the
// process: read while the list is empty, it leaves this process without EGL. WebKit's UI side
// then finds no EGL display and offers the web process no GPU buffers to share; the web process
// draws its pages without GPU compositing and hands them over in shared memory, as with
// WEBKIT_DISABLE_COMPOSITING_MODE. The web process is started later, with the list restored.
// lyn has no other thread yet, which could read the environment while it changes.
void KeepEGLDriversOut() {
  ztScopedEnvironment noDrivers("__EGL_VENDOR_LIBRARY_FILENAMES", "");
  eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
}

// GDK reads GDK_GL while it parses the arguments, before it opens the display: with "disable",
// opening the display does not probe GLX, which loads the GL driver.
bool ParseWithoutGL(int* argc, char*** argv) {
  ztScopedEnvironment noGL("GDK_GL", "disable");
  return gtk_parse_args(argc, argv);
}

}  // namespace

bool ztOpenToolkit(int* argc, char*** argv) {
  gdk_set_allowed_backends("x11");
  KeepEGLDriversOut();
  return ParseWithoutGL(argc, argv) && gtk_init_check(argc, argv);
}
