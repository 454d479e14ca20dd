// The word list adds no codes of its own: these are its names for the common codes of
// core/ZTErrors.h it answers with.
#ifndef FRONTENDS_WORDLIST_ZTWORDLISTERRORS_H_
#define FRONTENDS_WORDLIST_ZTWORDLISTERRORS_H_

#include "core/ZTErrors.h"

// A bad search mode, a request that is only a wildcard, a malformed links entry, a wildcard
// value that does not parse, or a field line before its record set.
constexpr int ZT_WORDLIST_E_REQUEST = ZT_E_INVALID;
// A table the search needs is missing, a pattern that does not compile or runs away, an RSURL
// whose component is not a record set, or no memory for the links copy.
constexpr int ZT_WORDLIST_E_FAILED = ZT_E_FAILED;
// The search was stopped through Interrupt (the flag is cleared again).
constexpr int ZT_WORDLIST_E_INTERRUPTED = ZT_E_STOPPED;

#endif  // FRONTENDS_WORDLIST_ZTWORDLISTERRORS_H_
