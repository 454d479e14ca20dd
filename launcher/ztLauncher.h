// ztLauncher: lyn's start-up, in order: help and version, X threads, the toolkit, the
// platform, the native support and its splash, a remote command, then the application (the
// platform's start-up notifications, the command line, the profile, the locales, the first
// window, the remote service and the event loop).
#ifndef LAUNCHER_ZTLAUNCHER_H_
#define LAUNCHER_ZTLAUNCHER_H_

#include <cstdio>
#include <string>
#include <vector>

#include "launcher/ztLauncherOptions.h"
#include "launcher/ztNativeAppSupport.h"
#include "platform/xpcom/nsCOMPtr.h"

class ztLauncher {
 public:
  // The process's exit status.
  int Main(int argc, char** argv);

  // The page the first window opens when the command line names none.
  static constexpr const char* kStartPage = "chrome://lyn/content/start.html";
  // The reader window's page; "?work=" and the escaped directory of a work open it there.
  static constexpr const char* kReaderPage = "chrome://lyn/content/reader/reader.html";

 private:
  // The lines of the command-line service's category; empty when the platform cannot start.
  static std::string HandlerLines();
  void PrintUsage(FILE* out) const;
  int StartPlatform();
  int SendRemote();
  void SavePreferences();
  // Negative on failure, 0 to go on, 1 when the user's request is done (a profile created,
  // the profile manager cancelled).
  int RunApplication(int argc, char** argv);
  void Notify(const char* topic, nsISupports* subject) const;
  void Progress(const char* text) const;
  int HandleProfile();
  void ApplyLocales();
  bool OpenFirstWindow();
  std::string Value(const char* option) const;

  ztLauncherOptions m_options;
  std::string m_sProgram;  // the executable's path, its first 1023 characters
  bool m_bToolkit = false;
  nsCOMPtr<ztNativeAppSupport> m_support;
  std::string m_sProfile;
};

#endif  // LAUNCHER_ZTLAUNCHER_H_
