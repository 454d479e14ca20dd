// Where the speller's dictionaries are, from the argument of its Init: Aspell's prefix
// directory and language.
#ifndef SERVICES_SPELL_ZTSPELLERLOCATION_H_
#define SERVICES_SPELL_ZTSPELLERLOCATION_H_

#include <string>

struct ztSpellerLocation {
  std::string prefix;
  std::string language;  // empty: Aspell's default language
};

// For an absolute argument ("/usr/share/dict/de", or a second character ":") the text before
// its last "/" and after it; otherwise applicationDir followed by every "/"-separated part of
// the argument but the last, or by "aspell" when it has no "/", and the last part. A null
// argument gives applicationDir/aspell and Aspell's default language.
ztSpellerLocation ztLocateSpeller(const std::string& applicationDir, const char* argument);

#endif  // SERVICES_SPELL_ZTSPELLERLOCATION_H_
