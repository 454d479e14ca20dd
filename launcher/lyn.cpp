// lyn, the program the user starts: brings up the platform and the reader's first window, or
// sends a command to the lyn already running.
#include "launcher/ztLauncher.h"

int main(int argc, char** argv) {
  ztLauncher launcher;
  return launcher.Main(argc, argv);
}
