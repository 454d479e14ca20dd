// The key of a typed text in an autocomplete chain's level 0: the first UTF-8 byte of the
// (lower-cased) text shifted left by 16, or'ed with the second byte, which is the second byte
// of the first character when it takes two or three bytes, else the lead byte of the second
// character. Code units are encoded one by one (below 0x80 one byte, below 0x800 two, else
// three), so a surrogate gives the three bytes of its own code unit.
#ifndef SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETEKEY_H_
#define SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETEKEY_H_

#include "platform/xpcom/ztUTF16.h"

// The key of text, which holds at least two code units (0 for a shorter text).
PRUint32 ztAutoCompleteKey(const ztUTF16String& text);

#endif  // SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETEKEY_H_
