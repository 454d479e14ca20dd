// Finding programs on the search path and starting them in the background, without a shell:
// every argument reaches the program exactly as given.
#ifndef SERVICES_DOCOPENER_ZTPROGRAMLAUNCHER_H_
#define SERVICES_DOCOPENER_ZTPROGRAMLAUNCHER_H_

#include <string>
#include <vector>

// The path of the executable regular file name in the first directory of the process's PATH
// that holds one, or the empty string. A name holding "/" is never searched; empty entries of
// PATH (the current directory) are skipped.
std::string ztFindProgram(const std::string& name);

// Starts program with the argument vector argv (argv[0] first) in the background, with an
// empty LD_LIBRARY_PATH and the rest of the process's environment. The program runs in a
// process of its own that the system reaps; nothing of it stays a child of this process.
// False when the process cannot be started.
bool ztStartInBackground(const std::string& program, const std::vector<std::string>& argv);

#endif  // SERVICES_DOCOPENER_ZTPROGRAMLAUNCHER_H_
