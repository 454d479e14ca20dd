/*
 * Finds the headwords that match a regular expression. GetRegExpWords derives a literal key and a
 * lookup mode from the expression. It builds a regular-expression filter over the text-token
 * field, wrapping the caller's filter, and for a non-exact mode a second filter over the
 * simplified key table, then passes the keys, filter and key to GetFilteredWords. With a
 * simplifier, both the expression's literals and the key are simplified, the literals through a
 * cascade simplifier created from kRegExpSimplifierURL with the caller's simplifier as its
 * surrogate. The wildcard configuration keys are accepted and ignored.
 */
#include "frontends/wordlist/ZTRegExpWordList.h"

#include <plstr.h>
#include <prmem.h>

#include "core/ZTFactory.h"
#include "core/ztICascadeStringSimplifier.h"
#include "find/ZTIField.h"
#include "frontends/wordlist/ZTWordListErrors.h"
#include "frontends/wordlist/detail/RegExpFilter.h"
#include "frontends/wordlist/detail/ztRegExpKey.h"
#include "frontends/wordlist/detail/ztWordListTables.h"

ZT_DEFINE_ZTIID(ZTRegExpWordList, ZTWordList,
                {0x48e5d7df, 0xba2a, 0x4c86, {0x93, 0x40, 0x7a, 0x60, 0xac, 0x05, 0x4a, 0x41}})

const char* const ZTRegExpWordList::kRegExpSimplifierURL = "simplifier:regexp:";

ZTRegExpWordList::ZTRegExpWordList() {}

ZTRegExpWordList::~ZTRegExpWordList() {}

int ZTRegExpWordList::ConfigureItem(const char* section, const char* key, const char* value) {
  // These keys are answered here and never reach ZTWordList::ConfigureItem, so they have no effect
  // on this list.
  if (key && (PL_strcmp(key, "SINGLEWILDCARD") == 0 || PL_strcmp(key, "MULTIPLEWILDCARD") == 0)) {
    return ZT_OK;
  }
  return ZTWordList::ConfigureItem(section, key, value);
}

int ZTRegExpWordList::GetRegExpWords(ztIStringSimplifier* simplifier, const char* links,
                                     const char* expression, ZTIRecordFilter* filter,
                                     ZTCursor** ppOut) {
  if (!expression || !ppOut) {
    return ZTError(ZT_WORDLIST_E_REQUEST, "[ZTRegExpWordList::GetRegExpWords] Invalid arguments");
  }
  ztRegExpKey key;
  ztDeriveRegExpKey(expression, &key);
  RegExpFilter *regexp = nullptr, *keys = nullptr;
  int rc = ZT_OK;
  // With no simplifier and m_bPlain set, no expression filter is made, and the caller's filter
  // reaches GetFilteredWords as it is.
  if (simplifier || !key.m_bPlain) rc = MakeFilter(simplifier, expression, filter, &regexp);
  // The key filter is made only when an expression filter exists and the mode is not eExact;
  // otherwise keys stays null.
  if (rc == ZT_OK && regexp && key.m_iMode != eExact) {
    rc = MakeKeyFilter(key.m_iMode, simplifier, expression, &keys);
  }
  char* simplified = nullptr;
  // The key is simplified in the same way as the stored keys; the new string is freed with PR_Free
  // once the search is done.
  if (rc == ZT_OK && simplifier) rc = SimplifyKey(key.m_key.c_str(), &simplified);
  if (rc == ZT_OK) {
    // The expression filter was built with filter as its inner filter, so it stands in for filter
    // here.
    rc = GetFilteredWords(key.m_iMode, simplifier == nullptr, keys, regexp ? regexp : filter, links,
                          simplified ? simplified : key.m_key.c_str(), ppOut);
  }
  if (simplified) PR_Free(simplified);
  ztRelease(keys);
  ztRelease(regexp);
  return rc;
}

int ZTRegExpWordList::MakeFilter(ztIStringSimplifier* simplifier, const char* expression,
                                 ZTIRecordFilter* inner, RegExpFilter** ppOut) {
  // The caller's simplifier does two jobs here: it simplifies the expression's literals and it
  // compares the field texts.
  return Compile(GetTextTokenField(), inner, simplifier, simplifier, expression, ppOut);
}

// The same expression over the keys of the simplified table the search reads (already
// simplified: they are matched as they are); *ppOut stays null when it cannot be checked there.
int ZTRegExpWordList::MakeKeyFilter(int mode, ztIStringSimplifier* simplifier,
                                    const char* expression, RegExpFilter** ppOut) {
  *ppOut = nullptr;
  // A null field means the expression cannot be checked against the simplified keys, which is not
  // an error.
  ZTIField* field = GetSimplifiedKeyField(mode, simplifier);
  if (!field) return ZT_OK;
  const int rc = Compile(field, nullptr, simplifier, nullptr, expression, ppOut);
  if (rc == ZT_OK) (*ppOut)->SetReversed(mode == eEndsWith);
  // The field reference is released after Compile, whether or not it succeeded.
  field->Release();
  return rc;
}

// A filter of field's texts, which matcher simplifies (may be null), by the expression with its
// literal characters simplified by simplifier (when not null).
int ZTRegExpWordList::Compile(ZTIField* field, ZTIRecordFilter* inner,
                              ztIStringSimplifier* simplifier, ztIStringSimplifier* matcher,
                              const char* expression, RegExpFilter** ppOut) {
  char* pattern = nullptr;
  int rc = SimplifiedExpression(simplifier, expression, &pattern);
  if (rc != ZT_OK) return rc;
  // On failure, Release on the new filter disposes of it and *ppOut is not touched.
  RegExpFilter* filter = new RegExpFilter(field, inner, GetStopFlag(), matcher);
  // Without a simplifier, pattern stays null and the expression is compiled unchanged.
  rc = filter->Compile(pattern ? pattern : expression);
  if (pattern) PR_Free(pattern);
  if (rc != ZT_OK) {
    filter->Release();
    return rc;
  }
  *ppOut = filter;
  return ZT_OK;
}

// With a simplifier, the expression's literal characters simplified as the keys will be;
// without one, no copy is needed (*ppcOut stays null).
int ZTRegExpWordList::SimplifiedExpression(ztIStringSimplifier* simplifier, const char* expression,
                                           char** ppcOut) {
  *ppcOut = nullptr;
  if (!simplifier) return ZT_OK;
  void* object = nullptr;
  // A new cascade is created on each call and released at the end; the caller frees *ppcOut with
  // PR_Free.
  int rc = ztCreateComponent(kRegExpSimplifierURL, ztICascadeStringSimplifier::GetZTIID(), &object);
  if (rc != ZT_OK) return rc;
  ztICascadeStringSimplifier* cascade = static_cast<ztICascadeStringSimplifier*>(object);
  rc = cascade->SetSurrogate(simplifier);
  if (rc == ZT_OK) rc = cascade->SimplifyToNew(expression, ppcOut, nullptr);
  cascade->Release();
  return rc;
}
