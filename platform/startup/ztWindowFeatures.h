// ztWindowFeatures: the features a window is opened with, written as a comma-separated list
// of names and name=value pairs ("chrome,dialog=no,all,width=800,height=600"). A name alone
// means yes; "no", "0" and "false" mean no. Every window of ours has its full chrome, so
// "chrome", "all" and other names change nothing; "dialog" marks a dialog for the window
// manager.
#ifndef PLATFORM_STARTUP_ZTWINDOWFEATURES_H_
#define PLATFORM_STARTUP_ZTWINDOWFEATURES_H_

#include <string>

struct ztWindowFeatures {
  bool dialog = false;
  int width = 0;  // 0: the window's default size
  int height = 0;

  // False when a size is not a whole number from 1 to kMaxSize.
  bool Parse(const std::string& text);

  static constexpr int kMaxSize = 32767;
};

#endif  // PLATFORM_STARTUP_ZTWINDOWFEATURES_H_
