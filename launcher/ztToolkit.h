// lyn's toolkit: GTK 3 on X11, opened without OpenGL in lyn's own process. Its pages are drawn
// by WebKit's web process, which keeps the GL drivers; lyn only shows what it receives, so it
// has no use for the GL driver (with Mesa, a 45 MB compiler library) that GDK's and WebKit's
// probes would otherwise load into it.
#ifndef LAUNCHER_ZTTOOLKIT_H_
#define LAUNCHER_ZTTOOLKIT_H_

// gtk_init_check() with the X11 backend; false when no display can be opened.
bool ztOpenToolkit(int* argc, char*** argv);

#endif  // LAUNCHER_ZTTOOLKIT_H_
