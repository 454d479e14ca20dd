/*
 * Holds the construction, configuration entry point, simplifier handling and record-set setters
 * and getters of a word list. SetFileName runs the base class's file setup, installs the default
 * simplifier, then parses the configuration. Each record set, field and simplifier the list holds
 * is reference counted: setters swap references in, getters hand them out, and the destructor
 * releases them. SimplifyKey turns a search key into the form used by the simplified tables' keys.
 */
#include "frontends/wordlist/ZTWordList.h"

#include <plstr.h>
#include <prenv.h>
#include <prmem.h>

#include <cstdlib>
#include <cstring>

#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecordSet.h"
#include "find/ztRefAssign.h"
#include "frontends/wordlist/ZTWordListErrors.h"
#include "frontends/wordlist/detail/ztWordListTables.h"

ZT_DEFINE_ZTIID(ZTWordList, ZTTextFile,
                {0xd3bb92fe, 0x54a4, 0x4981, {0xae, 0x87, 0x3b, 0x04, 0xc8, 0x12, 0xe1, 0xf1}})

const char* const ZTWordList::kDefaultSimplifierURL = "simplifier:unicode:uni_case,uni_comp";

namespace {

// Set when the variable holds a non-zero decimal number.
PRUint8 ReadPresorted() {
  const char* value = PR_GetEnv("ZTF_FE_WORDLIST_PRESORTED");
  // strtol stops at the first non-digit, so "1x" counts as set, while "abc", "0" or an unset
  // variable give 0.
  return value && std::strtol(value, nullptr, 10) != 0 ? 1 : 0;
}

}  // namespace

// Every pointer starts null, so nothing is held until configuration or a setter supplies it. The
// presorted flag is read once, here, and passed to every resolve call of the searches and links.
ZTWordList::ZTWordList()
    : m_pWordTable(nullptr),
      m_pWordFields(nullptr),
      m_pLookupTable(nullptr),
      m_pLookupField(nullptr),
      m_pLookupSubField(nullptr),
      m_pTextTokenField(nullptr),
      m_pRevLookupTable(nullptr),
      m_pRevLookupField(nullptr),
      m_pCapLookupTable(nullptr),
      m_pCapLookupField(nullptr),
      m_pCapLookupSubField(nullptr),
      m_pRevCapLookupTable(nullptr),
      m_pRevCapLookupField(nullptr),
      m_bPresorted(ReadPresorted()),
      m_iInterrupt(0),
      m_pSimplifier(nullptr) {}

// Each field is released apart from its record set, because the list holds its own reference to
// both.
ZTWordList::~ZTWordList() {
  ztRelease(m_pSimplifier);
  ztRelease(m_pRevCapLookupField);
  ztRelease(m_pRevCapLookupTable);
  ztRelease(m_pCapLookupSubField);
  ztRelease(m_pCapLookupField);
  ztRelease(m_pCapLookupTable);
  ztRelease(m_pRevLookupField);
  ztRelease(m_pRevLookupTable);
  ztRelease(m_pTextTokenField);
  ztRelease(m_pLookupSubField);
  ztRelease(m_pLookupField);
  ztRelease(m_pLookupTable);
  ztRelease(m_pWordFields);
  ztRelease(m_pWordTable);
}

int ZTWordList::SetFileName(const char* name, const char* subname) {
  int rc = ZTTextFile::SetFileName(name, subname);
  // The default simplifier is created before parsing, so a SIMPURL line met during parsing
  // replaces it instead of being overwritten. Parsing is skipped when either earlier step fails.
  if (rc == ZT_OK) rc = SetSimplifierURL(kDefaultSimplifierURL);
  if (rc == ZT_OK) rc = ParseConfiguration();
  return rc;
}

int ZTWordList::SetSimplifierURL(const char* url) {
  // The old simplifier is dropped before creating the new one, so a failed creation leaves no old
  // simplifier in place.
  ztRelease(m_pSimplifier);
  void* simplifier = nullptr;
  const int rc = ztCreateComponent(url, ztIStringSimplifier::GetZTIID(), &simplifier);
  m_pSimplifier = static_cast<ztIStringSimplifier*>(simplifier);
  return rc;
}

int ZTWordList::GetSimplifier(ztIStringSimplifier** ppOut) {
  if (!ppOut) return ZTError(ZT_E_NULLOUT, "[ZTWordList::GetSimplifier] null out-pointer");
  *ppOut = m_pSimplifier;
  // Adds a reference for the caller to release. With no simplifier, null is handed out with ZT_OK.
  if (m_pSimplifier) m_pSimplifier->AddRef();
  return ZT_OK;
}

int ZTWordList::SimplifyKey(const char* key, char** ppcOut) {
  *ppcOut = nullptr;
  if (!m_pSimplifier) return ZTError(ZT_E_STATE, "[ZTWordList::SimplifyKey] No simplifier");
  // The simplifier may free or move the buffer it is given: it works on a copy.
  const PRUint32 length = PL_strlen(key);
  // length + 1 keeps the terminator: "Abc" copies 4 bytes and size starts at 4.
  char* copy = static_cast<char*>(PR_Malloc(length + 1));
  if (!copy) return ZT_E_NOMEM;
  memcpy(copy, key, length + 1);
  PRUint32 size = length + 1;
  const int rc = m_pSimplifier->SimplifyRealloc(&copy, &size);
  // On failure the current copy is freed, so the caller gets null and owns nothing.
  if (rc != ZT_OK) {
    PR_Free(copy);
    return rc;
  }
  *ppcOut = copy;
  return ZT_OK;
}

// When no WORDTABLE section set a word table, the LOOKUPTABLE RSURL line makes the lookup table
// the word table too.
int ZTWordList::SetWordTable(ZTIRecordSet* set) {
  ZTIFldCollection* fields = nullptr;
  // The field collection is fetched before anything changes, so a failure leaves the previous word
  // table and fields in place. On success, the collection's reference is taken over.
  const int rc = set->GetFldCollection(&fields);
  if (rc != ZT_OK) return rc;
  ztAssignRef(m_pWordTable, set);
  ztRelease(m_pWordFields);
  m_pWordFields = fields;
  return ZT_OK;
}

int ZTWordList::SetWordRecordSet(ZTIRecordSet* set) {
  // Null is refused, so this call never clears a word table already set.
  return set ? SetWordTable(set) : ZT_WORDLIST_E_FAILED;
}

int ZTWordList::GetWordRecordSet(ZTIRecordSet** ppSet) {
  // Unlike the other getters, a null out-pointer is an error here.
  if (!ppSet) return ZT_E_NULLOUT;
  ztHandOutRef(m_pWordTable, ppSet);
  return ZT_OK;
}

int ZTWordList::SetLookupRecordSet(ZTIRecordSet* set, ZTIField* field, ZTIField* subField,
                                   ZTIField* textTokenField) {
  // Only the set and the text-token field are required. ToWords reads a null field as "lookup
  // records are the words", and a null subField as "field is a number field".
  if (!set || !textTokenField) return ZT_WORDLIST_E_FAILED;
  ztAssignRef(m_pLookupTable, set);
  ztAssignRef(m_pLookupField, field);
  ztAssignRef(m_pLookupSubField, subField);
  ztAssignRef(m_pTextTokenField, textTokenField);
  return ZT_OK;
}

int ZTWordList::SetRevLookupRecordSet(ZTIRecordSet* set, ZTIField* field) {
  if (!set || !field) return ZT_WORDLIST_E_FAILED;
  ztAssignRef(m_pRevLookupTable, set);
  ztAssignRef(m_pRevLookupField, field);
  return ZT_OK;
}

int ZTWordList::SetCapLookupRecordSet(ZTIRecordSet* set, ZTIField* field, ZTIField* subField) {
  // All three are required because a simplified search resolves its records through field and
  // subField into the exact lookup table.
  if (!set || !field || !subField) return ZT_WORDLIST_E_FAILED;
  ztAssignRef(m_pCapLookupTable, set);
  ztAssignRef(m_pCapLookupField, field);
  ztAssignRef(m_pCapLookupSubField, subField);
  return ZT_OK;
}

int ZTWordList::SetRevCapLookupRecordSet(ZTIRecordSet* set, ZTIField* field) {
  if (!set || !field) return ZT_WORDLIST_E_FAILED;
  ztAssignRef(m_pRevCapLookupTable, set);
  ztAssignRef(m_pRevCapLookupField, field);
  return ZT_OK;
}

namespace {

// Skips null out-pointers, so callers of the Get...RecordSet methods ask only for the parts they
// want.
template <class T>
void HandOut(T* value, T** ppOut) {
  if (ppOut) ztHandOutRef(value, ppOut);
}

}  // namespace

// Answers ZT_OK whatever was asked for and whatever is configured.
int ZTWordList::GetLookupRecordSet(ZTIRecordSet** ppSet, ZTIField** ppField, ZTIField** ppSubField,
                                   ZTIField** ppTextTokenField) {
  HandOut(m_pLookupTable, ppSet);
  HandOut(m_pLookupField, ppField);
  HandOut(m_pLookupSubField, ppSubField);
  HandOut(m_pTextTokenField, ppTextTokenField);
  return ZT_OK;
}

int ZTWordList::GetRevLookupRecordSet(ZTIRecordSet** ppSet, ZTIField** ppField) {
  HandOut(m_pRevLookupTable, ppSet);
  HandOut(m_pRevLookupField, ppField);
  return ZT_OK;
}

int ZTWordList::GetCapLookupRecordSet(ZTIRecordSet** ppSet, ZTIField** ppField,
                                      ZTIField** ppSubField) {
  HandOut(m_pCapLookupTable, ppSet);
  HandOut(m_pCapLookupField, ppField);
  HandOut(m_pCapLookupSubField, ppSubField);
  return ZT_OK;
}

int ZTWordList::GetRevCapLookupRecordSet(ZTIRecordSet** ppSet, ZTIField** ppField) {
  HandOut(m_pRevCapLookupTable, ppSet);
  HandOut(m_pRevCapLookupField, ppField);
  return ZT_OK;
}
