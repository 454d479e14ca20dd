/*
 * Finds the headwords that match a pattern with a single-character and a multiple-character
 * wildcard. ConfigureItem turns the two configured code points into UTF-8 strings that the list
 * owns, and the destructor frees them. GetWildCardWords finds the first and last wildcard of the
 * word, picks a lookup mode with its fixed key (prefix, suffix or whole word) and simplifies the
 * key when a simplifier is given. It then wraps the caller's filter in a WildCardFilter over the
 * whole pattern, adds a key filter over the simplified key table, and passes all of it to
 * GetFilteredWords.
 */
#include "frontends/wordlist/ZTWildCardWordList.h"

#include <plstr.h>
#include <prmem.h>
#include <prprf.h>

#include "core/ztUTF8.h"
#include "find/ZTIField.h"
#include "frontends/wordlist/ZTWordListErrors.h"
#include "frontends/wordlist/detail/WildCardFilter.h"
#include "frontends/wordlist/detail/ztCharLength.h"

ZT_DEFINE_ZTIID(ZTWildCardWordList, ZTWordList,
                {0x2f59c5a2, 0xe2bc, 0x4ef3, {0x9f, 0xd4, 0xc5, 0x2e, 0xec, 0x04, 0x46, 0x06}})

namespace {

// Frees the old string before copying. A null value, or a failed PL_strdup, leaves the field null.
void Replace(char** ppcField, const char* value) {
  if (*ppcField) PL_strfree(*ppcField);
  *ppcField = value ? PL_strdup(value) : nullptr;
}

// "0x" and hexadecimal digits, nothing else, as the UTF-8 text of that code point.
int ParseWildCard(const char* value, char* buffer) {
  // Requires a "0x" or "0X" prefix and at least one digit; for example, "0x" alone is refused.
  if (!value || value[0] != '0' || (value[1] != 'x' && value[1] != 'X') || !value[2]) {
    return ZT_WORDLIST_E_REQUEST;
  }
  PRUint32 c = 0;
  for (const char* p = value + 2; *p; ++p) {
    const char d = *p;
    const int digit = d >= '0' && d <= '9'   ? d - '0'
                      : d >= 'a' && d <= 'f' ? d - 'a' + 10
                      : d >= 'A' && d <= 'F' ? d - 'A' + 10
                                             : -1;
    // Checking c before the multiplication keeps the result at most 0x7FFFFFFF; for example,
    // "0x2A" gives 2 * 16 + 10 = 42.
    if (digit < 0 || c > 0x7FFFFFF) return ZT_WORDLIST_E_REQUEST;
    c = c * 16 + digit;
  }
  PRUint32 bytes = 0;
  // Code point 0 and any value that CharUCS4ToUTF8 rejects are both refused.
  return c == 0 || CharUCS4ToUTF8(buffer, c, &bytes) != 0 ? ZT_WORDLIST_E_REQUEST : ZT_OK;
}

bool StartsWith(const char* text, const char* prefix) {
  return prefix && *prefix && PL_strncmp(text, prefix, PL_strlen(prefix)) == 0;
}

}  // namespace

ZTWildCardWordList::ZTWildCardWordList() : m_pcSingle(nullptr), m_pcMultiple(nullptr) {}

ZTWildCardWordList::~ZTWildCardWordList() {
  Replace(&m_pcSingle, nullptr);
  Replace(&m_pcMultiple, nullptr);
}

int ZTWildCardWordList::ConfigureItem(const char* section, const char* key, const char* value) {
  // The keys are compared case-sensitively.
  const bool single = key && PL_strcmp(key, "SINGLEWILDCARD") == 0;
  if (!single && !(key && PL_strcmp(key, "MULTIPLEWILDCARD") == 0)) {
    return ZTWordList::ConfigureItem(section, key, value);
  }
  char buffer[ZT_UTF8_CHAR_MAX] = {0};
  const int rc = ParseWildCard(value, buffer);
  // On a parse error, its code is returned and the current wildcard is kept.
  if (rc != ZT_OK) return rc;
  return single ? SetSingleWildCard(buffer) : SetMultipleWildCard(buffer);
}

int ZTWildCardWordList::SetSingleWildCard(const char* wildcard) {
  Replace(&m_pcSingle, wildcard);
  return ZT_OK;
}

int ZTWildCardWordList::SetMultipleWildCard(const char* wildcard) {
  Replace(&m_pcMultiple, wildcard);
  return ZT_OK;
}

void ZTWildCardWordList::FindWildCards(const char* word, PRInt32* piFirst,
                                       PRInt32* piLastEnd) const {
  *piFirst = *piLastEnd = -1;
  // The single wildcard is tried first, so when one wildcard is a prefix of the other, the single
  // one wins. With "?" and "*", "ab?c*" gives first 2 and lastEnd 5.
  for (const char* p = word; *p;) {
    const char* wildcard = StartsWith(p, m_pcSingle)     ? m_pcSingle
                           : StartsWith(p, m_pcMultiple) ? m_pcMultiple
                                                         : nullptr;
    if (!wildcard) {
      p += ztCharLength(p);
      continue;
    }
    if (*piFirst < 0) *piFirst = static_cast<PRInt32>(p - word);
    // Skipping the whole wildcard makes lastEnd the byte offset just past its last byte.
    p += PL_strlen(wildcard);
    *piLastEnd = static_cast<PRInt32>(p - word);
  }
}

// The same pattern over the keys of the simplified table the search reads, or null.
WildCardFilter* ZTWildCardWordList::MakeKeyFilter(int mode, ztIStringSimplifier* simplifier,
                                                  const char* word) {
  ZTIField* field = GetSimplifiedKeyField(mode, simplifier);
  if (!field) return nullptr;
  WildCardFilter* keys =
      new WildCardFilter(field, nullptr, GetStopFlag(), m_pcSingle, m_pcMultiple, simplifier, word);
  keys->SetReversed(mode == eEndsWith);
  field->Release();
  // The keys are the simplifier's own output; when the pattern cannot be simplified, letters
  // are compared through the simplifier as before.
  keys->CompareSimplified();
  return keys;
}

int ZTWildCardWordList::GetWildCardWords(ztIStringSimplifier* simplifier, const char* links,
                                         const char* word, ZTIRecordFilter* filter,
                                         ZTCursor** ppOut) {
  if (!word || !ppOut) {
    return ZTError(ZT_WORDLIST_E_REQUEST,
                   "[ZTWildCardWordList::GetWildCardWords] Invalid arguments");
  }
  PRInt32 first = -1, lastEnd = -1;
  FindWildCards(word, &first, &lastEnd);
  const PRInt32 length = static_cast<PRInt32>(PL_strlen(word));
  // This condition holds only for a one-byte word that is itself a wildcard, such as "*".
  if (first == 0 && lastEnd == length && PL_strlen(word) <= 1) {
    return ZTError(ZT_WORDLIST_E_REQUEST,
                   "[ZTWildCardWordList::GetWildCardWords] Invalid request contains only a "
                   "wildcard");
  }
  int mode = eExact;
  char* key = nullptr;
  // Some traces: "hou*e" gives eBeginsWith with key "hou"; "*ing" gives eEndsWith with key "ing";
  // "*a*" gives eBeginsWith with key ""; "house" gives eExact with key "house".
  if (first > 0) {
    mode = eBeginsWith;
    key = PL_strndup(word, first);
  } else if (first == 0) {
    mode = lastEnd < length ? eEndsWith : eBeginsWith;
    key = PL_strdup(lastEnd < length ? word + lastEnd : "");
  } else {
    key = PL_strdup(word);
  }
  if (!key) return ZT_E_NOMEM;
  int rc = ZT_OK;
  if (simplifier) {
    char* simplified = nullptr;
    rc = SimplifyKey(key, &simplified);
    PL_strfree(key);
    // The simplified key is copied with PL_strdup, so the single PL_strfree at the end matches its
    // allocator; the original goes back through PR_Free.
    key = simplified ? PL_strdup(simplified) : nullptr;
    PR_Free(simplified);
    if (rc == ZT_OK && !key) rc = ZT_E_NOMEM;
  }
  WildCardFilter *wildcards = nullptr, *keys = nullptr;
  // An exact word with no simplifier needs no pattern check, so the caller's filter is used
  // directly; in every other case the wildcard filter wraps it and takes its place.
  if (rc == ZT_OK && (mode != eExact || simplifier)) {
    wildcards = new WildCardFilter(GetTextTokenField(), filter, GetStopFlag(), m_pcSingle,
                                   m_pcMultiple, simplifier, word);
    filter = wildcards;
  }
  // keys stays null when there is no simplified key field.
  if (rc == ZT_OK && mode != eExact) keys = MakeKeyFilter(mode, simplifier, word);
  if (rc == ZT_OK) {
    rc = GetFilteredWords(mode, simplifier == nullptr, keys, filter, links, key, ppOut);
  }
  // Both filters and the key are released on every path once the key has been allocated.
  ztRelease(keys);
  ztRelease(wildcards);
  if (key) PL_strfree(key);
  return rc;
}
