/*
 * Builds the usage text as one string. It has a usage line with the program name, a fixed block of
 * toolkit X11 options, and the launcher's own options under a heading of ZT_APP_NAME. handlerLines
 * is appended last, unchanged.
 */
#include "launcher/ztUsageText.h"

#include "launcher/ztLauncherVersion.h"

std::string ztUsageText(const std::string& program, const std::string& handlerLines) {
  // For example, program "lyn" gives "Usage: lyn [ options ... ] [URL]".
  std::string text = "Usage: " + program + " [ options ... ] [URL]\n";
  text += "       where options include:\n";
  text +=
      "\nX11 options\n"
      "  --display=DISPLAY\tX display to use\n"
      "  --sync\tMake X calls synchronous\n"
      "  --no-xshm\tDon't use X shared memory extension\n"
      "  --xim-preedit=STYLE\n"
      "  --xim-status=STYLE\n"
      "  --g-fatal-warnings\tMake all warnings fatal\n";
  text += "\n" + std::string(ZT_APP_NAME) + " options\n";
  // A tab separates each option from its description. The options listed match the names
  // ztLauncherOptions::Table accepts.
  text +=
      "  -h or -help\tPrint this message.\n"
      "  -v or -version\tPrint " ZT_APP_NAME
      " version.\n"
      "  -height <value>\tSet height of startup window to <value>.\n"
      "  -width <value>\tSet width of startup window to <value>.\n"
      "  -silent\tStart without opening the first window.\n"
      "  -splash\tEnable splash screen.\n"
      "  -install\tInstall a private colormap (no effect: GTK 3 keeps none).\n"
      "  -xinitthreads\tMake Xlib thread-safe before anything touches X.\n"
      "  -remote <command>\tExecute <command> in an already running " ZT_APP_NAME
      " process.\n"
      "  -p <profile>\tSend the remote command to the instance running <profile>.\n"
      "  -a <program>\tSend the remote command to <program> (\"any\": any program).\n"
      "  -u <user>\tSend the remote command to the instance of <user>.\n";
  // handlerLines is appended as given, so it must carry its own newlines.
  return text + handlerLines;
}
