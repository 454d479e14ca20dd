/*
 * Splits the Init argument at its last slash into prefix and language, rooting relative prefixes
 * at the application directory.
 */
#include "services/spell/ztSpellerLocation.h"

ztSpellerLocation ztLocateSpeller(const std::string& applicationDir, const char* argument) {
  const std::string text = argument ? argument : "";
  const size_t slash = text.rfind('/');
  if (!text.empty() && (text[0] == '/' || (text.size() > 1 && text[1] == ':'))) {
    // For example "C:en" gives an empty prefix and language "C:en".
    if (slash == std::string::npos) return {std::string(), text};
    return {text.substr(0, slash), text.substr(slash + 1)};
  }
  if (slash == std::string::npos) return {applicationDir + "/aspell", text};
  return {applicationDir + "/" + text.substr(0, slash), text.substr(slash + 1)};
}
