// ztArticleMessage: one message of the reader's page to its article pane (see ztArticlePane),
// a JSON object by "op", read and checked without the window.
#ifndef PLATFORM_STARTUP_ZTARTICLEMESSAGE_H_
#define PLATFORM_STARTUP_ZTARTICLEMESSAGE_H_

#include <string>

struct ztArticleMessage {
  enum Op { kNone, kShow, kPlace, kHide, kHit, kZoom, kFind, kFocus, kStyle };

  // Reads message; false, with op kNone, for one that is not a JSON object of a known op or
  // whose fields do not fit it: show needs a "zt:" url, hit an anchor of letters, digits and
  // "_", zoom a level above 0 (kept within 0.3 to 5), find a text; a rect is four numbers
  // (kept within ±100000). Never throws.
  bool Parse(const std::string& message);

  Op op = kNone;
  bool hasRect = false;
  int rect[4] = {0, 0, 0, 0};  // x, y, width, height
  std::string url, anchor, text, css;
  double level = 1.0;
  bool backwards = false;
};

#endif  // PLATFORM_STARTUP_ZTARTICLEMESSAGE_H_
