// ztDirectoryRequest: a page's request for the directory chooser (see ztDirectoryChooser), a
// JSON object {"title", "accept", "cancel", "folder"}, read and checked without the window.
#ifndef PLATFORM_STARTUP_ZTDIRECTORYREQUEST_H_
#define PLATFORM_STARTUP_ZTDIRECTORYREQUEST_H_

#include <string>

struct ztDirectoryRequest {
  // Reads request; false, with every field empty, for one that is not a JSON object. A field
  // missing or of another type is left empty; the texts are cut at kMaxText bytes (at a
  // character's start), and a folder that is not an absolute path is ignored. Never throws.
  bool Parse(const std::string& request);

  static constexpr size_t kMaxText = 200;

  std::string title, accept, cancel, folder;
};

#endif  // PLATFORM_STARTUP_ZTDIRECTORYREQUEST_H_
