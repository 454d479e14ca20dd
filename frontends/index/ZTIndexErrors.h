// Result codes of the full-text index, beside the common ones of core/ZTErrors.h.
#ifndef FRONTENDS_INDEX_ZTINDEXERRORS_H_
#define FRONTENDS_INDEX_ZTINDEXERRORS_H_

#include "core/ZTErrors.h"

// Configuration.
constexpr int ZT_INDEX_E_KEY = 3;      // a key refused without a message: a WORDTABLE key before
                                       // its prerequisite, or one SEPARATORS or STOPWORDLIST
                                       // does not know
constexpr int ZT_INDEX_E_LINKS = 500;  // a LINKS line that is refused (bad count, missing
                                       // comma, link number above the count)
constexpr int ZT_INDEX_E_ALLOC = 501;  // the link arrays cannot be allocated
// Queries.
constexpr int ZT_INDEX_E_REQUEST = 500;  // SearchExpression: null arguments or an empty query
constexpr int ZT_INDEX_E_PARSE = 600;    // Parse_Request without text or token list (not
                                         // logged); also the code an operator list without
                                         // exactly five words is logged with
constexpr int ZT_INDEX_E_QUOTE = 605;    // a quote left open in the query

#endif  // FRONTENDS_INDEX_ZTINDEXERRORS_H_
