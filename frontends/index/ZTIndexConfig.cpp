// The configuration lines of an index: the wildcard word list, the fields that chain the word
// table to the document-occurrence and occurrence tables, the query separators, the stop words
// and the links that plain query words may follow.
#include <plstr.h>
#include <prmem.h>

#include <cstdlib>
#include <new>

#include "core/ZTIntegerList.h"
#include "core/ZTStringList.h"
#include "find/ZTIField.h"
#include "find/ZTIRecordSet.h"
#include "find/ztFieldByName.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexErrors.h"
#include "frontends/wordlist/ZTWildCardWordList.h"

namespace {

// The entry name written into this file's error messages, because configuration lines are read
// while SetFileName runs.
const char kWho[] = "ZTIndex::SetFileName";
// More links than any word list has fields; bounds the link arrays.
const PRUint32 kMaxLinks = 256;
// The hard separators of a configuration that names none: ! # ( ) + , . / : ; < > ^ _ ` [ ] { | }
// ~ - and space.
const PRUint32 kDefaultHard[] = {0x21, 0x23, 0x28, 0x29, 0x2B, 0x2C, 0x2E, 0x2F,
                                 0x3A, 0x3B, 0x3C, 0x3E, 0x5E, 0x5F, 0x60, 0x5B,
                                 0x5D, 0x7B, 0x7C, 0x7D, 0x7E, 0x2D, 0x20};
const PRUint32 kDefaultSoft[] = {0x27};
// The one exception word used when the configuration gives no EXCEPTIONS list.
const char kDefaultException[] = "aujourd'hui";

// An exact, case-sensitive comparison, so section names, keys and MERGE values must match in case.
bool Is(const char* a, const char* b) {
  return PL_strcmp(a, b) == 0;
}

// Replaces *ppField by the field named value of the record set link points into; an empty value
// (when allowed) leaves the field unset; ZT_INDEX_E_KEY without link.
int SubField(ZTIField* link, const char* value, bool optional, ZTIField** ppField) {
  // An empty value on an optional key releases the field set by an earlier line.
  if (optional && !*value) {
    ztRelease(*ppField);
    return ZT_OK;
  }
  // Lines are handled in file order, so the link field must be configured first; DOCIDFIELD before
  // DOCLINKFIELD fails here.
  if (!link) return ZT_INDEX_E_KEY;
  ZTIRecordSet* set = nullptr;
  int rc = link->GetLinkSubRecordSet(&set);
  ZTIField* field = nullptr;
  // The name is looked up in the record set the link points into, not in the word table. The set's
  // reference is released whether or not the name is found.
  if (rc == ZT_OK) rc = ztFieldByName(set, value, &field);
  ztRelease(set);
  if (rc != ZT_OK) return rc;
  // The old field is released only after the new one is found, so a bad name keeps the previous
  // setting.
  ztRelease(*ppField);
  *ppField = field;
  return ZT_OK;
}

// Replaces *ppList by a new list loaded by load.
template <class List, class Load>
int Replace(List** ppList, Load load) {
  // The new list is fully loaded before the swap: a failing load releases it and leaves *ppList as
  // it was.
  List* list = new (std::nothrow) List();
  if (!list) return ZT_E_NOMEM;
  const int rc = load(list);
  if (rc != ZT_OK) {
    list->Release();
    return rc;
  }
  ztRelease(*ppList);
  *ppList = list;
  return ZT_OK;
}

int CodePoints(ZTIntegerList** ppList, const char* value) {
  return Replace(ppList,
                 [value](ZTIntegerList* list) { return list->SetListFromAsciiString(value); });
}

int Words(ZTStringList** ppList, const char* path) {
  return Replace(ppList, [path](ZTStringList* list) { return list->SetFileName(path, nullptr); });
}

int Defaults(ZTIntegerList** ppList, const PRUint32* values, PRUint32 count) {
  // A list set by the configuration file is kept; the defaults only fill gaps.
  if (*ppList) return ZT_OK;
  return Replace(
      ppList, [=](ZTIntegerList* list) { return list->SetListFromArray(values, count, PR_TRUE); });
}

}  // namespace

int ZTIndex::SetFileName(const char* path, const char* base) {
  // Cleared first, so a reread that fails leaves Init refusing the index. A reread that succeeds
  // makes Init build the links text and comparators again.
  m_bConfigured = 0;
  m_bInitialized = 0;
  int rc = ZTTextFile::SetFileName(path, base);
  if (rc == ZT_OK) rc = ParseConfiguration();
  // Runs before FillDefaults because defaults exist only for separators and exceptions, not for
  // the required tables and fields.
  if (rc == ZT_OK) rc = CheckConfigured();
  if (rc == ZT_OK) rc = FillDefaults();
  if (rc == ZT_OK) m_bConfigured = 1;
  return rc;
}

// Queries need the word table, the document link and identifier fields, and positions need
// their field once the occurrence link is given.
int ZTIndex::CheckConfigured() const {
  // Reports only the first missing item in this order. OCCFIELD is required only when OCCLINKFIELD
  // was given.
  const char* missing = !m_pWordRecordSet                 ? "section WILDCARDWORDLIST"
                        : !m_pDocLinkField                ? "DOCLINKFIELD"
                        : !m_pDocIdField                  ? "DOCIDFIELD"
                        : m_pOccLinkField && !m_pOccField ? "OCCFIELD"
                                                          : nullptr;
  if (!missing) return ZT_OK;
  return ZTError(ZT_E_INVALID, "[%s] The configuration %s names no %s", kWho,
                 m_pcPath ? m_pcPath : "", missing);
}

int ZTIndex::FillDefaults() {
  int rc = Defaults(&m_pSoftSeparators, kDefaultSoft, 1);
  if (rc == ZT_OK) {
    rc = Defaults(&m_pHardSeparators, kDefaultHard, sizeof(kDefaultHard) / sizeof(kDefaultHard[0]));
  }
  if (rc == ZT_OK && !m_pExceptions) {
    rc = Replace(&m_pExceptions,
                 [](ZTStringList* list) { return list->SetListWithOneWord(kDefaultException); });
  }
  return rc;
}

int ZTIndex::ConfigureItem(const char* section, const char* key, const char* value) {
  // Lines without a section or key are ignored with success. A null value becomes "", so optional
  // fields can be cleared.
  if (!section || !key) return ZT_OK;
  if (!value) value = "";
  if (Is(section, "WILDCARDWORDLIST")) return ConfigureWordList(key, value);
  if (Is(section, "WORDTABLE")) return ConfigureWordTable(key, value);
  if (Is(section, "SEPARATORS")) return ConfigureSeparators(key, value);
  if (Is(section, "STOPWORDLIST")) return ConfigureStopWords(key, value);
  if (Is(section, "LINKS")) return ConfigureLinks(key, value);
  // An unknown section gives ZT_E_UNHANDLED, but an unknown key inside SEPARATORS or STOPWORDLIST
  // gives ZT_INDEX_E_KEY.
  return ZT_E_UNHANDLED;
}

int ZTIndex::ConfigureWordList(const char* key, const char* value) {
  if (!Is(key, "PATH")) return ZT_E_UNHANDLED;
  ZTWildCardWordList* list = new (std::nothrow) ZTWildCardWordList();
  if (!list) return ZT_E_NOMEM;
  ZTIRecordSet* words = nullptr;
  // The new list is loaded and its word table fetched before anything is replaced, so a failure
  // keeps the old list and table.
  int rc = list->SetFileName(value, nullptr);
  if (rc == ZT_OK) rc = list->GetWordRecordSet(&words);
  if (rc != ZT_OK) {
    list->Release();
    return rc;
  }
  ztRelease(m_pWordList);
  m_pWordList = list;
  ztRelease(m_pWordRecordSet);
  m_pWordRecordSet = words;
  return ZT_OK;
}

int ZTIndex::ConfigureWordTable(const char* key, const char* value) {
  if (Is(key, "DOCLINKFIELD")) {
    // DOCLINKFIELD needs WILDCARDWORDLIST earlier in the file. Unlike the keys below, an empty
    // value here is looked up rather than clearing the field.
    if (!m_pWordRecordSet) return ZT_INDEX_E_KEY;
    ZTIField* field = nullptr;
    const int rc = ztFieldByName(m_pWordRecordSet, value, &field);
    if (rc != ZT_OK) return rc;
    ztRelease(m_pDocLinkField);
    m_pDocLinkField = field;
    return ZT_OK;
  }
  if (Is(key, "DOCIDFIELD")) return SubField(m_pDocLinkField, value, false, &m_pDocIdField);
  if (Is(key, "STRUCTUREFIELD")) return SubField(m_pDocLinkField, value, true, &m_pStructureField);
  if (Is(key, "OCCLINKFIELD")) return SubField(m_pDocLinkField, value, true, &m_pOccLinkField);
  // The occurrence field comes from the set behind OCCLINKFIELD, while the three keys above use
  // the document-occurrence set behind DOCLINKFIELD.
  if (Is(key, "OCCFIELD")) return SubField(m_pOccLinkField, value, true, &m_pOccField);
  return ZT_E_UNHANDLED;
}

int ZTIndex::ConfigureSeparators(const char* key, const char* value) {
  if (Is(key, "HARD")) return CodePoints(&m_pHardSeparators, value);
  if (Is(key, "SOFT")) return CodePoints(&m_pSoftSeparators, value);
  if (Is(key, "EXCEPTIONS")) return Words(&m_pExceptions, value);
  return ZT_INDEX_E_KEY;
}

int ZTIndex::ConfigureStopWords(const char* key, const char* value) {
  if (Is(key, "PATH")) return Words(&m_pStopWords, value);
  return ZT_INDEX_E_KEY;
}

int ZTIndex::ConfigureLinks(const char* key, const char* value) {
  if (Is(key, "COUNT")) return SetLinkCount(value);
  static const char* const kEntries[] = {"FIELD", "SUBFIELD", "MERGE"};
  for (const char* name : kEntries) {
    // Matched by prefix: "FIELD,2" gives "FIELD" with rest ",2", and "SUBFIELD,2" does not match
    // "FIELD". "FIELDX,1" leaves "X,1" and fails on the comma check.
    if (PL_strncmp(key, name, PL_strlen(name)) == 0) {
      return SetLinkEntry(name, key + PL_strlen(name), value);
    }
  }
  return ZT_E_UNHANDLED;
}

void ZTIndex::FreeLinks() {
  // m_uLinkCount stays 0 until all three arrays exist, so arrays that were only partly allocated
  // are freed without walking their entries.
  for (PRUint32 i = 0; i < m_uLinkCount; ++i) {
    if (m_ppcLinkFields && m_ppcLinkFields[i]) PL_strfree(m_ppcLinkFields[i]);
    if (m_ppcLinkSubFields && m_ppcLinkSubFields[i]) PL_strfree(m_ppcLinkSubFields[i]);
  }
  PR_FREEIF(m_ppcLinkFields);
  PR_FREEIF(m_ppcLinkSubFields);
  PR_FREEIF(m_piLinkMerge);
  m_uLinkCount = 0;
}

int ZTIndex::SetLinkCount(const char* value) {
  char* end = nullptr;
  const long count = std::strtol(value, &end, 10);
  // The whole value must be a number from 0 to kMaxLinks: "", "3x" and "-1" are rejected.
  if (end == value || *end || count < 0 || count > static_cast<long>(kMaxLinks)) {
    return ZTError(ZT_INDEX_E_LINKS, "[%s] Bad link count value: %s", kWho, value);
  }
  // A COUNT line discards every earlier FIELD, SUBFIELD and MERGE entry, so COUNT must come before
  // them.
  FreeLinks();
  if (count == 0) return ZT_OK;
  m_ppcLinkFields = static_cast<char**>(PR_Calloc(count, sizeof(char*)));
  m_ppcLinkSubFields = static_cast<char**>(PR_Calloc(count, sizeof(char*)));
  m_piLinkMerge = static_cast<int*>(PR_Calloc(count, sizeof(int)));
  if (!m_ppcLinkFields || !m_ppcLinkSubFields || !m_piLinkMerge) {
    FreeLinks();
    return ZTError(ZT_INDEX_E_ALLOC, "[%s] Can not allocate memory", kWho);
  }
  m_uLinkCount = static_cast<PRUint32>(count);
  return ZT_OK;
}

// rest follows the entry's name: a comma and the link number, from 1 to the link count.
int ZTIndex::SetLinkEntry(const char* name, const char* rest, const char* value) {
  if (*rest != ',') return ZTError(ZT_INDEX_E_LINKS, "[%s] Missing comma after %s", kWho, name);
  // Link numbers start at 1: "FIELD,2" fills slot 1. Trailing text after the digits is ignored,
  // and any entry before COUNT is rejected because the count is 0.
  const long number = std::strtol(rest + 1, nullptr, 10);
  if (number < 1 || number > static_cast<long>(m_uLinkCount)) {
    return ZTError(ZT_INDEX_E_LINKS, "[%s] Bad link number value for %s: %lld", kWho, name,
                   static_cast<long long>(number) - 1);
  }
  const PRUint32 i = static_cast<PRUint32>(number - 1);
  if (Is(name, "MERGE")) {
    // Only "YES", "1" and "TRUE" set a merged link; any other value, "yes" included, clears it.
    m_piLinkMerge[i] = Is(value, "YES") || Is(value, "1") || Is(value, "TRUE");
    return ZT_OK;
  }
  char** slot = Is(name, "FIELD") ? &m_ppcLinkFields[i] : &m_ppcLinkSubFields[i];
  // The copy is made before the old string is freed, so a failed allocation keeps the previous
  // value.
  char* copy = PL_strdup(value);
  if (!copy) return ZTError(ZT_INDEX_E_ALLOC, "[%s] Can not allocate memory", kWho);
  if (*slot) PL_strfree(*slot);
  *slot = copy;
  return ZT_OK;
}
