/*
 * Runs the application's start-up from argc and argv to an exit status. Main parses options,
 * answers help and version, sets up X threads and the toolkit, then starts the platform and the
 * native support; a remote command is sent and Main returns there, otherwise RunApplication sends
 * the start-up notifications, hands the command line to its service, settles the profile and
 * locales, opens the first window and runs the event loop. Each shutdown in Main comes after
 * m_support is released.
 */
#include "launcher/ztLauncher.h"

#include <X11/Xlib.h>
#include <gtk/gtk.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "launcher/ztLauncherVersion.h"
#include "launcher/ztRemoteClient.h"
#include "launcher/ztToolkit.h"
#include "launcher/ztUsageText.h"
#include "platform/startup/ztIAppStartup.h"
#include "platform/startup/ztIChromeRegistry.h"
#include "platform/startup/ztICommandLineService.h"
#include "platform/startup/ztIProfileManager.h"
#include "platform/startup/ztIRemoteService.h"
#include "platform/startup/ztIWindowWatcher.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/startup/ztStartupContracts.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsIPrefBranch.h"
#include "platform/xpcom/nsIPrefService.h"

namespace {

// Longest program path kept; a longer argv[0] is cut to this many characters.
constexpr size_t kMaxProgramPath = 1023;

// Drops argv[0], so the parser sees only the options and arguments.
std::vector<std::string> ArgsOf(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// The locale the user's environment asks for, as setlocale reads it.
std::string SystemLocale() {
  // LC_ALL is checked first, then LC_MESSAGES, then LANG; a variable set to an empty string is
  // skipped.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return std::string();
}

// A work (a directory holding "work.ini") given on the command line opens in the reader
// window; another path given on the command line opens as a file URL.
std::string AsURL(const std::string& argument) {
  struct stat description;
  // Example: run in /tmp with "book", where /tmp/book/work.ini exists, this gives kReaderPage +
  // "?work=%2Ftmp%2Fbook", since the relative path is made absolute and every '/' escaped.
  if (!argument.empty() && stat((argument + "/work.ini").c_str(), &description) == 0) {
    char* directory = g_canonicalize_filename(argument.c_str(), nullptr);
    char* escaped = g_uri_escape_string(directory, nullptr, FALSE);
    const std::string url = std::string(ztLauncher::kReaderPage) + "?work=" + escaped;
    g_free(escaped);
    g_free(directory);
    return url;
  }
  return !argument.empty() && argument[0] == '/' ? "file://" + argument : argument;
}

}  // namespace

int ztLauncher::Main(int argc, char** argv) {
  m_sProgram = std::string(argv[0] ? argv[0] : ZT_APP_NAME).substr(0, kMaxProgramPath);
  const bool complete = m_options.Parse(ArgsOf(argc, argv));
  // Help and version are answered before the parse result is checked.
  if (m_options.help) {
    PrintUsage(stdout);
    return 0;
  }
  if (m_options.version) {
    std::printf("%s %s <developer build>\n", ZT_APP_NAME, ZT_APP_VERSION);
    return 0;
  }
  if (!complete) {
    std::fprintf(stderr, "Error: -remote requires an argument\n");
    return 1;
  }
  // XInitThreads must come before any other Xlib call, so it precedes opening the toolkit; the
  // environment variable asks for it just as the option does.
  if ((m_options.xinitthreads || std::getenv("MOZILLA_X11_XINITTHREADS")) && !XInitThreads()) {
    std::fprintf(stderr, "%s: XInitThreads failure.\n", m_sProgram.c_str());
    return 1;
  }
  // GTK 3 draws in true colour on every visual and has no colormaps: "-install" is accepted
  // and changes nothing.
  m_bToolkit = ztOpenToolkit(&argc, &argv);
  // A remote command can go without a display, so only a local run fails here.
  if (!m_bToolkit && !m_options.remote) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open display: %s\n", m_sProgram.c_str(),
                 display ? display : "");
    return 1;
  }
  if (const int failed = StartPlatform()) return failed;
  // The splash needs the toolkit, so a run without a display shows none.
  if (m_options.splash && m_bToolkit) m_support->Show();
  if (m_options.remote) {
    const int status = SendRemote();
    m_support = nullptr;
    NS_ShutdownXPCOM(nullptr);
    return status;
  }
  // A negative result exits with 1; 0 saves the preferences and exits with 0.
  const int result = RunApplication(argc, argv);
  if (result >= 0) SavePreferences();
  m_support = nullptr;
  NS_ShutdownXPCOM(nullptr);
  return result < 0 ? 1 : 0;
}

// Saves the preferences when a service read them: a run that read none writes no file.
void ztLauncher::SavePreferences() {
  nsCOMPtr<nsIServiceManager> services;
  PRBool made = PR_FALSE;
  // Asking whether the service already exists avoids creating the preference service only to save
  // it.
  if (NS_FAILED(NS_GetServiceManager(getter_AddRefs(services))) ||
      NS_FAILED(services->IsServiceInstantiatedByContractID(ZT_PREF_SERVICE_CONTRACTID,
                                                            NS_GET_IID(nsIPrefService), &made)) ||
      !made) {
    return;
  }
  nsCOMPtr<nsIPrefService> prefs = ztServiceOf<nsIPrefService>(ZT_PREF_SERVICE_CONTRACTID);
  if (prefs) prefs->SavePrefFile(nullptr);
}

std::string ztLauncher::HandlerLines() {
  // The platform is started just for this lookup and shut down again only when this call started
  // it.
  const bool started = NS_SUCCEEDED(NS_InitXPCOM2(nullptr, nullptr));
  nsCOMPtr<ztICommandLineService> commandLine =
      ztServiceOf<ztICommandLineService>(ZT_COMMAND_LINE_SERVICE_CONTRACTID);
  nsCString lines;
  if (commandLine) commandLine->GetHandlerLines(lines);
  const std::string text = lines.get() ? lines.get() : "";
  commandLine = nullptr;
  if (started) NS_ShutdownXPCOM(nullptr);
  return text;
}

void ztLauncher::PrintUsage(FILE* out) const {
  std::fputs(ztUsageText(m_sProgram, HandlerLines()).c_str(), out);
}

int ztLauncher::StartPlatform() {
  if (NS_FAILED(NS_InitXPCOM2(nullptr, nullptr))) {
    std::fprintf(stderr, "%s: the platform failed to start\n", m_sProgram.c_str());
    return 1;
  }
  m_support = new (std::nothrow) ztNativeAppSupport();
  // A support object that cannot start is dropped before the platform shuts down, and Main exits
  // with 1.
  if (!m_support || !m_support->Start()) {
    m_support = nullptr;
    NS_ShutdownXPCOM(nullptr);
    return 1;
  }
  return 0;
}

int ztLauncher::SendRemote() {
  ztRemoteClient::Target target;
  target.program = m_options.remoteProgram;
  target.user = m_options.remoteUser;
  target.profile = m_options.profile;
  const ztRemoteClient::Result result =
      ztRemoteClient::Send(nullptr, m_options.remoteCommand, target);
  // The remote client's output goes to stdout on status 0 and to stderr otherwise; the status
  // becomes the exit status.
  std::fprintf(result.status == 0 ? stdout : stderr, "%s\n", result.output.c_str());
  return result.status;
}

void ztLauncher::Notify(const char* topic, nsISupports* subject) const {
  nsCOMPtr<nsIObserverService> observers =
      ztServiceOf<nsIObserverService>(ZT_OBSERVER_SERVICE_CONTRACTID);
  // Without an observer service the notification is dropped silently.
  if (observers) observers->NotifyObservers(subject, topic, nullptr);
}

void ztLauncher::Progress(const char* text) const {
  // m_support is set here, since RunApplication only runs after StartPlatform succeeded.
  m_support->ShowStatus(text);
}

std::string ztLauncher::Value(const char* option) const {
  nsCOMPtr<ztICommandLineService> commandLine =
      ztServiceOf<ztICommandLineService>(ZT_COMMAND_LINE_SERVICE_CONTRACTID);
  nsCString value;
  // Empty when the service is missing or the lookup fails, so callers treat "" as an absent
  // option.
  if (!commandLine || NS_FAILED(commandLine->GetCmdLineValue(option, value))) return "";
  return value.get();
}

int ztLauncher::RunApplication(int argc, char** argv) {
  // Our platform keeps no unfinished installation to complete, and GLib's main context is the
  // main thread's event queue.
  nsISupports* splash = static_cast<ztISplashScreen*>(m_support.get());
  // The splash goes as the subject of the first two topics; app-startup carries none.
  Notify("xpcom-autoregistration", splash);
  Notify("startup_user_notifcations", splash);
  Progress("Starting up...");
  Notify("app-startup", nullptr);
  nsCOMPtr<ztICommandLineService> commandLine =
      ztServiceOf<ztICommandLineService>(ZT_COMMAND_LINE_SERVICE_CONTRACTID);
  if (!commandLine) return -1;
  // Each table option is declared to the service, with a flag saying whether it takes a value,
  // before Initialize reads argv.
  for (const auto& option : ztLauncherOptions::Table()) {
    commandLine->AcceptOption(option.first, option.second != ztArgumentList::NO_VALUE);
  }
  std::vector<const char*> args(argv, argv + argc);
  if (NS_FAILED(commandLine->Initialize(static_cast<PRUint32>(argc), args.data()))) {
    PrintUsage(stdout);
    return -1;
  }
  // Preferences live in the profile: it is chosen before the first preference is read.
  Progress("Loading profile...");
  const int profile = HandleProfile();
  // A created profile or a cancelled manager ends the run with 0, and Main still saves
  // preferences; a failure returns -1.
  if (profile != 0) return profile < 0 ? -1 : 0;
  ApplyLocales();
  nsCOMPtr<ztIAppStartup> startup = ztServiceOf<ztIAppStartup>(ZT_APP_STARTUP_CONTRACTID);
  nsCOMPtr<ztIRemoteService> remote = ztServiceOf<ztIRemoteService>(ZT_REMOTE_SERVICE_CONTRACTID);
  if (!startup || !remote) return -1;
  // -silent starts the services and the event loop without opening a window.
  if (!m_options.silent && !OpenFirstWindow()) return -1;
  // The remote service starts only after the first window, with the chosen profile's name.
  remote->Startup(ZT_APP_NAME, m_sProfile.c_str());
  Notify("final-ui-startup", nullptr);
  Progress("Creating first window...");
  // Run returns when the event loop ends; the remote service is then shut down.
  startup->Run();
  remote->Shutdown();
  return 0;
}

int ztLauncher::HandleProfile() {
  nsCOMPtr<ztIProfileManager> profiles =
      ztServiceOf<ztIProfileManager>(ZT_PROFILE_MANAGER_CONTRACTID);
  if (!profiles) return -1;
  const std::string created = Value("-CreateProfile");
  if (!created.empty()) {
    // -CreateProfile only creates: success ends the run through the return of 1, failure through
    // -1.
    if (NS_SUCCEEDED(profiles->CreateProfile(created.c_str()))) return 1;
    std::fprintf(stderr, "%s: cannot create the profile '%s'\n", m_sProgram.c_str(),
                 created.c_str());
    return -1;
  }
  const std::string named = m_options.profile;
  if (!named.empty() && NS_FAILED(profiles->SelectProfile(named.c_str()))) {
    std::fprintf(stderr, "%s: no profile '%s'\n", m_sProgram.c_str(), named.c_str());
    return -1;
  }
  // The manager is shown for -P without a profile name in the options, or for any of the other
  // four options.
  const bool manager = (!Value("-P").empty() && named.empty()) ||
                       !Value("-ProfileManager").empty() || !Value("-SelectProfile").empty() ||
                       !Value("-ProfileWizard").empty() || !Value("-installer").empty();
  PRBool chosen = PR_TRUE;
  // Failing to show the manager, or cancelling it, ends the run with 1.
  if (manager && (NS_FAILED(profiles->ShowManager(&chosen)) || !chosen)) return 1;
  nsCString current;
  profiles->GetCurrentProfile(current);
  // Kept for the remote service's Startup; empty when the profile manager gives no name.
  m_sProfile = current.get() ? current.get() : "";
  return 0;
}

void ztLauncher::ApplyLocales() {
  nsCOMPtr<nsIPrefBranch> prefs = ztServiceOf<nsIPrefBranch>(ZT_PREF_SERVICE_CONTRACTID);
  nsCOMPtr<ztIChromeRegistry> chrome =
      ztServiceOf<ztIChromeRegistry>(ZT_CHROME_REGISTRY_CONTRACTID);
  if (!chrome) return;
  PRBool matchOS = PR_FALSE;
  // A missing or unreadable intl.locale.matchOS counts as false.
  if (prefs && NS_FAILED(prefs->GetBoolPref("intl.locale.matchOS", &matchOS))) matchOS = PR_FALSE;
  std::string ui = Value("-UILocale");
  // Example: LANG=fr_FR.UTF-8, matchOS true and neither option given select fr_FR.UTF-8 for both
  // interface and content, since content falls back to ui.
  if (ui.empty() && matchOS) ui = SystemLocale();
  std::string content = Value("-contentLocale");
  if (content.empty()) content = ui;
  // An unknown locale only prints a warning; start-up goes on.
  if (!ui.empty() && NS_FAILED(chrome->SelectUILocale(ui.c_str()))) {
    std::fprintf(stderr, "%s: no user-interface locale '%s'\n", m_sProgram.c_str(), ui.c_str());
  }
  if (!content.empty() && NS_FAILED(chrome->SelectContentLocale(content.c_str()))) {
    std::fprintf(stderr, "%s: no content locale '%s'\n", m_sProgram.c_str(), content.c_str());
  }
  chrome->SelectSkin("classic/1.0");
}

bool ztLauncher::OpenFirstWindow() {
  nsCOMPtr<ztIWindowWatcher> watcher = ztServiceOf<ztIWindowWatcher>(ZT_WINDOW_WATCHER_CONTRACTID);
  std::string features = "chrome,dialog=no,all";
  // Example: -width 800 alone gives "chrome,dialog=no,all,width=800".
  if (!m_options.width.empty()) features += ",width=" + m_options.width;
  if (!m_options.height.empty()) features += ",height=" + m_options.height;
  // -chrome wins, then the command line's URL or work through AsURL, then kStartPage; an empty
  // result at any step falls through to the next.
  std::string url = Value("-chrome");
  nsCString argument;
  nsCOMPtr<ztICommandLineService> commandLine =
      ztServiceOf<ztICommandLineService>(ZT_COMMAND_LINE_SERVICE_CONTRACTID);
  if (url.empty() && commandLine && NS_SUCCEEDED(commandLine->GetURLToLoad(argument))) {
    url = AsURL(argument.get());
  }
  if (url.empty()) url = kStartPage;
  PRUint32 window = 0;
  if (watcher &&
      NS_SUCCEEDED(watcher->OpenWindow(url.c_str(), "_blank", features.c_str(), &window))) {
    return true;
  }
  std::fprintf(stderr, "%s: cannot open the first window (features \"%s\")\n", m_sProgram.c_str(),
               features.c_str());
  return false;
}
