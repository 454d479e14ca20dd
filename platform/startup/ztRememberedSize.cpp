/*
 * Remembers a window's size in the profile's preferences. The constructor connects OnConfigured to
 * the window's "configure-event". Each real size change restarts a 500 ms timer, and only when
 * that timer fires does OnQuiet write both sizes and save the preference file, so a drag saves
 * once. Default reads the saved values back for a new window and clamps them to the first
 * monitor's work area. The destructor removes a pending timer and the signal handlers, because
 * both carry the object's pointer.
 */
#include "platform/startup/ztRememberedSize.h"

#include <algorithm>

#include "platform/startup/ztServiceLookup.h"
#include "platform/xpcom/nsIPrefBranch.h"
#include "platform/xpcom/nsIPrefService.h"

namespace {

constexpr int kUsualWidth = 1100;
constexpr int kUsualHeight = 750;
constexpr int kSmallest = 200;
constexpr guint kQuietMs = 500;
const char kWidth[] = "window.width";
const char kHeight[] = "window.height";

// Gives usual when there is no preference service, the preference is missing or the stored value
// is below 200; for example, a saved width of 150 gives 1100.
int Remembered(nsIPrefBranch* prefs, const char* name, int usual) {
  PRInt32 value = 0;
  return prefs && NS_SUCCEEDED(prefs->GetIntPref(name, &value)) && value >= kSmallest ? value
                                                                                      : usual;
}

}  // namespace

ztRememberedSize::ztRememberedSize(GtkWindow* window) : m_pWindow(window) {
  g_signal_connect(m_pWindow, "configure-event", G_CALLBACK(&OnConfigured), this);
}

ztRememberedSize::~ztRememberedSize() {
  if (m_uTimer) g_source_remove(m_uTimer);
  g_signal_handlers_disconnect_by_data(m_pWindow, this);
}

void ztRememberedSize::Default(int* width, int* height) {
  nsCOMPtr<nsIPrefBranch> prefs = ztServiceOf<nsIPrefBranch>(ZT_PREF_SERVICE_CONTRACTID);
  // Without a display or monitor the area stays 1100x750, so the min below caps remembered sizes
  // at the usual size; with a work area 1366 wide, a remembered width of 1600 gives 1366.
  GdkRectangle area = {0, 0, kUsualWidth, kUsualHeight};
  GdkDisplay* display = gdk_display_get_default();
  // Only monitor 0 is consulted.
  GdkMonitor* monitor = display ? gdk_display_get_monitor(display, 0) : nullptr;
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  *width = std::min(Remembered(prefs.get(), kWidth, kUsualWidth), area.width);
  *height = std::min(Remembered(prefs.get(), kHeight, kUsualHeight), area.height);
}

gboolean ztRememberedSize::OnConfigured(GtkWidget* /*widget*/, GdkEventConfigure* /*event*/,
                                        gpointer self) {
  auto* size = static_cast<ztRememberedSize*>(self);
  int width = 0, height = 0;
  gtk_window_get_size(size->m_pWindow, &width, &height);
  // Configure events also arrive for moves; comparing with the last size keeps a pure move from
  // restarting the timer. Returning FALSE lets other handlers see the event.
  if (width == size->m_iWidth && height == size->m_iHeight) return FALSE;
  size->m_iWidth = width;
  size->m_iHeight = height;
  // Restarting the timer on every change means the save happens 500 ms after the last one.
  if (size->m_uTimer) g_source_remove(size->m_uTimer);
  size->m_uTimer = g_timeout_add(kQuietMs, &OnQuiet, size);
  return FALSE;
}

gboolean ztRememberedSize::OnQuiet(gpointer self) {
  auto* size = static_cast<ztRememberedSize*>(self);
  // Cleared first because returning G_SOURCE_REMOVE destroys the source, and the destructor must
  // not remove it a second time.
  size->m_uTimer = 0;
  nsCOMPtr<nsIPrefBranch> prefs = ztServiceOf<nsIPrefBranch>(ZT_PREF_SERVICE_CONTRACTID);
  nsCOMPtr<nsIPrefService> service = ztServiceOf<nsIPrefService>(ZT_PREF_SERVICE_CONTRACTID);
  // Sizes under 200 are not stored, matching what Remembered would reject; the file is saved only
  // when both values were set.
  if (prefs && service && size->m_iWidth >= kSmallest && size->m_iHeight >= kSmallest &&
      NS_SUCCEEDED(prefs->SetIntPref(kWidth, size->m_iWidth)) &&
      NS_SUCCEEDED(prefs->SetIntPref(kHeight, size->m_iHeight))) {
    service->SavePrefFile(nullptr);
  }
  return G_SOURCE_REMOVE;
}
