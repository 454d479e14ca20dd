/*
 * Keeps browser windows in m_windows under numbers that increase from 1; other services use these
 * numbers as window handles. OpenWindow creates the shared web context on first use and gives each
 * window listener closures that report Shown and Destroyed with its number, then loads, shows and
 * stores it. Shown tells observers the window's number as UTF-16 text, and Destroyed drops the
 * window and quits the application when the last one goes. Lookups by number go through Find.
 */
#include "platform/startup/ztWindowWatcher.h"

#include <string>

#include "platform/startup/ztIAppStartup.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/ztUTF16.h"

ztWindowWatcher::~ztWindowWatcher() {
  m_windows.clear();
}

nsresult ztWindowWatcher::OpenWindow(const char* url, const char* /*name*/, const char* features,
                                     PRUint32* window) {
  if (!url || !window) return NS_ERROR_INVALID_ARG;
  ztWindowFeatures parsed;
  if (features && !parsed.Parse(features)) return NS_ERROR_INVALID_ARG;
  if (!gdk_display_get_default()) return NS_ERROR_NOT_INITIALIZED;
  if (!m_context) m_context = std::make_unique<ztWebContext>();
  // Each new window takes the next number, so a number whose window is gone finds nothing instead
  // of another window.
  const PRUint32 number = ++m_uLastNumber;
  ztBrowserWindow::Listener listener{[this, number] { Shown(number); },
                                     [this, number] { Destroyed(number); }};
  auto made = std::make_unique<ztBrowserWindow>(m_context.get(), parsed, std::move(listener));
  made->Load(url);
  made->Show();
  m_windows[number] = std::move(made);
  *window = number;
  return NS_OK;
}

ztBrowserWindow* ztWindowWatcher::Find(PRUint32 number) const {
  auto found = m_windows.find(number);
  return found == m_windows.end() ? nullptr : found->second.get();
}

nsresult ztWindowWatcher::LoadURL(PRUint32 window, const char* url) {
  ztBrowserWindow* found = Find(window);
  if (!found) return NS_ERROR_NOT_AVAILABLE;
  if (!url) return NS_ERROR_INVALID_ARG;
  found->Load(url);
  return NS_OK;
}

nsresult ztWindowWatcher::LookUp(PRUint32 window, const char* word) {
  ztBrowserWindow* found = Find(window);
  // The null check comes after the lookup; an unknown window and a failed LookUp both give
  // NS_ERROR_NOT_AVAILABLE.
  if (!word) return NS_ERROR_INVALID_ARG;
  return found && found->LookUp(word) ? NS_OK : NS_ERROR_NOT_AVAILABLE;
}

nsresult ztWindowWatcher::GetFirstWindow(PRUint32* window) {
  if (!window) return NS_ERROR_NULL_POINTER;
  if (m_windows.empty()) return NS_ERROR_NOT_AVAILABLE;
  *window = m_windows.begin()->first;
  return NS_OK;
}

nsresult ztWindowWatcher::GetNativeWindow(PRUint32 window, PRUint32* xid) {
  ztBrowserWindow* found = Find(window);
  if (!found) return NS_ERROR_NOT_AVAILABLE;
  if (!xid) return NS_ERROR_NULL_POINTER;
  *xid = static_cast<PRUint32>(found->NativeWindow());
  return NS_OK;
}

void ztWindowWatcher::Shown(PRUint32 number) {
  nsCOMPtr<nsIObserverService> observers =
      ztServiceOf<nsIObserverService>(ZT_OBSERVER_SERVICE_CONTRACTID);
  ztUTF16String data;
  // Example: window 3 is reported with the data "3".
  const std::string text = std::to_string(number);
  ztAppendUTF8AsUTF16(text.data(), text.size(), &data);
  if (observers) observers->NotifyObservers(nullptr, ZT_TOPIC_WINDOW_SHOWN, data.c_str());
}

void ztWindowWatcher::Destroyed(PRUint32 number) {
  m_windows.erase(number);
  // Quit is asked for only once no window is left.
  if (!m_windows.empty()) return;
  nsCOMPtr<ztIAppStartup> startup = ztServiceOf<ztIAppStartup>(ZT_APP_STARTUP_CONTRACTID);
  if (startup) startup->Quit();
}
