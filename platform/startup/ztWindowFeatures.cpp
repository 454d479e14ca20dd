/*
 * Reads a comma-separated feature list into the dialog flag and the two sizes; unknown names are
 * ignored, and any invalid width or height makes the result false.
 */
#include "platform/startup/ztWindowFeatures.h"

#include <sstream>

namespace {

// Trims only spaces and tabs.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Any other value means yes, including an empty one such as "dialog=".
bool Truth(const std::string& value) {
  return !(value == "no" || value == "0" || value == "false");
}

// A size from 1 to max, or 0 when value is not one.
int Size(const std::string& value, int max) {
  // Five digits are at most 99999, so the loop cannot overflow an int. Example: "800" gives 800,
  // while "40000", "0" and "8a" give 0.
  if (value.empty() || value.size() > 5) return 0;
  int size = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return 0;
    size = size * 10 + (c - '0');
  }
  return size <= max ? size : 0;
}

}  // namespace

bool ztWindowFeatures::Parse(const std::string& text) {
  std::istringstream items(text);
  bool valid = true;
  for (std::string item; std::getline(items, item, ',');) {
    const size_t equals = item.find('=');
    const std::string name = Trim(item.substr(0, equals));
    // A name alone counts as "yes".
    const std::string value = equals == std::string::npos ? "yes" : Trim(item.substr(equals + 1));
    if (name == "dialog") {
      dialog = Truth(value);
    } else if (name == "width" || name == "height") {
      const int size = Size(value, kMaxSize);
      // A bad size makes the result false but parsing goes on: the field is set to 0 and later
      // items still apply, with the last value winning when a name repeats.
      valid = valid && size != 0;
      (name == "width" ? width : height) = size;
    }
  }
  return valid;
}
