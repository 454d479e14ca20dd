/*
 * Runs the application's GLib main loop until Quit; a Quit made before Run makes Run return
 * without starting a loop.
 */
#include "platform/startup/ztAppStartup.h"

ztAppStartup::~ztAppStartup() {
  if (m_pLoop) g_main_loop_unref(m_pLoop);
}

nsresult ztAppStartup::Run() {
  if (m_pLoop) return NS_ERROR_ALREADY_INITIALIZED;
  if (m_bQuit) return NS_OK;
  m_pLoop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(m_pLoop);
  // Each Run makes and releases its own loop, so a null m_pLoop means no loop is running.
  g_main_loop_unref(m_pLoop);
  m_pLoop = nullptr;
  return NS_OK;
}

nsresult ztAppStartup::Quit() {
  m_bQuit = true;
  if (m_pLoop) g_main_loop_quit(m_pLoop);
  return NS_OK;
}
