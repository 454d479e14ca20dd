/*
 * Turns a configured index into one that can answer queries and hands out its configured parts.
 * Init runs lazily from SearchExpression: it writes the link configuration into one links text,
 * adds comparators over the document identifier and structure fields, and reads the presorted flag
 * from the engine environment. Each query then goes to a new ZTIndexResult, which calls back into
 * the index for fields, stop words and occurrence sets. m_bInitialized is set only after every
 * Init step succeeds, and SetFileName clears it, so a new configuration is initialized again at
 * the next query.
 */
#include "frontends/index/ZTIndex.h"

#include <plstr.h>
#include <prmem.h>
#include <prprf.h>

#include <cstdlib>
#include <new>

#include "core/ZTEnvir.h"
#include "core/ZTIntegerList.h"
#include "core/ZTStringList.h"
#include "find/ZTIField.h"
#include "find/ZTIRecordSet.h"
#include "find/ZTRecordComparatorUNumField.h"
#include "find/ztRefAssign.h"
#include "frontends/index/ZTIndexErrors.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/detail/ztOperatorTable.h"
#include "frontends/wordlist/ZTWildCardWordList.h"

ZT_DEFINE_ZTIID(ZTIndex, ZTTextFile,
                {0x0c054c13, 0x5489, 0x48d3, {0xb3, 0xfb, 0x58, 0x73, 0x3d, 0x36, 0x52, 0x23}})

namespace {

// A null out-pointer gives ZT_E_NULLOUT. Otherwise the field goes out through ztHandOutRef, which
// may hand out null for an optional field the configuration left unset.
int HandOut(ZTIField* field, ZTIField** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  ztHandOutRef(field, ppOut);
  return ZT_OK;
}

// Set when the engine variable holds a non-zero decimal number.
PRUint8 ReadPresorted() {
  ZTEnvir* envir = nullptr;
  char* value = nullptr;
  // A failure to get the environment or a non-zero GetValue code reads as "not presorted", so a
  // missing variable never makes Init fail.
  if (ZTEnvir::GetEnvir(&envir) != ZT_OK || envir->GetValue("ZTF_FE_INDEX_PRESORTED", &value)) {
    return 0;
  }
  // strtol in base 10 stops at the first non-digit: "1" and "12abc" give 1, while "0", "abc" and
  // "" give 0.
  const PRUint8 presorted = value && std::strtol(value, nullptr, 10) != 0 ? 1 : 0;
  if (value) PL_strfree(value);
  return presorted;
}

}  // namespace

ZTIndex::ZTIndex()
    : m_pHardSeparators(nullptr),
      m_pSoftSeparators(nullptr),
      m_pExceptions(nullptr),
      m_pStopWords(nullptr),
      m_pWordList(nullptr),
      m_pWordRecordSet(nullptr),
      m_pDocLinkField(nullptr),
      m_pDocIdField(nullptr),
      m_pStructureField(nullptr),
      m_pOccLinkField(nullptr),
      m_pOccField(nullptr),
      m_uLinkCount(0),
      m_ppcLinkFields(nullptr),
      m_ppcLinkSubFields(nullptr),
      m_piLinkMerge(nullptr),
      m_pcLinks(nullptr),
      m_uNearThreshold(kDefaultNearThreshold),
      m_bInitialized(0),
      m_bConfigured(0),
      m_bPresorted(0),
      m_bPhraseApplySimplifier(0) {
  // m_pszOperators is static and shared by every index. Only the first index built installs the
  // default operator words; later ones keep whatever SetOperators set last.
  if (!m_pszOperators) SetOperators(kDefaultOperators);
}

ZTIndex::~ZTIndex() {
  FreeLinks();
  // m_pcLinks comes from PR_smprintf, so it is freed with the matching PR_smprintf_free rather
  // than PR_Free.
  if (m_pcLinks) PR_smprintf_free(m_pcLinks);
  ztRelease(m_pOccField);
  ztRelease(m_pOccLinkField);
  ztRelease(m_pStructureField);
  ztRelease(m_pDocIdField);
  ztRelease(m_pDocLinkField);
  ztRelease(m_pWordRecordSet);
  ztRelease(m_pWordList);
  ztRelease(m_pStopWords);
  ztRelease(m_pExceptions);
  ztRelease(m_pSoftSeparators);
  ztRelease(m_pHardSeparators);
}

int ZTIndex::Init() {
  // Covers a failed or never-run SetFileName, since SetFileName sets m_bConfigured only when every
  // step succeeds.
  if (!m_bConfigured) return ZT_E_INVALID;
  if (m_bInitialized) return ZT_OK;
  int rc = BuildLinksText();
  if (rc == ZT_OK) rc = SetUpComparators();
  if (rc != ZT_OK) return rc;
  // Read once per initialization, that is once after each configuration, not on each query.
  m_bPresorted = ReadPresorted();
  // Set last, so any failure above leaves it 0 and the next SearchExpression tries Init again.
  m_bInitialized = 1;
  return ZT_OK;
}

// "field,subfield,M|..." with M "1" for a merged link and empty otherwise.
int ZTIndex::BuildLinksText() {
  // Starts from an allocated empty string so the append always has a buffer. Two links,
  // ("a","b",merged) and ("c",none,not merged), give "a,b,1|c,,".
  char* links = PR_smprintf("%s", "");
  for (PRUint32 i = 0; links && i < m_uLinkCount; ++i) {
    links = PR_sprintf_append(
        links, "%s%s,%s,%s", i ? "|" : "", m_ppcLinkFields[i] ? m_ppcLinkFields[i] : "",
        m_ppcLinkSubFields[i] ? m_ppcLinkSubFields[i] : "", m_piLinkMerge[i] ? "1" : "");
  }
  if (!links) return ZTError(ZT_E_NOMEM, "[ZTIndex::Init] Can not allocate the links");
  // The previous text is replaced only once the new one is complete, so a failed build keeps it.
  if (m_pcLinks) PR_smprintf_free(m_pcLinks);
  m_pcLinks = links;
  return ZT_OK;
}

int ZTIndex::SetUpComparators() {
  // The document identifier comparator comes first, so records order by document and, within a
  // document, by structure when that field is configured.
  int rc = AppendFieldComparator(m_pDocIdField);
  if (rc == ZT_OK && m_pStructureField) rc = AppendFieldComparator(m_pStructureField);
  return rc;
}

int ZTIndex::AppendFieldComparator(ZTIField* field) {
  if (!field) return ZT_E_INVALID;
  char* name = nullptr;
  // GetName returns a copy that is freed below once the comparator has its own name, on the
  // success path and on the failure path alike.
  int rc = field->GetName(&name);
  if (rc != ZT_OK) return rc;
  ZTRecordComparatorUNumField* comparator = new (std::nothrow) ZTRecordComparatorUNumField();
  rc = comparator ? comparator->SetField(name) : ZT_E_NOMEM;
  if (rc == ZT_OK) rc = m_comparator.AddComparator(comparator);
  // The local reference is dropped whether or not AddComparator succeeded.
  ztRelease(comparator);
  PL_strfree(name);
  return rc;
}

int ZTIndex::SearchExpression(const char* query, int links, ztIStringSimplifier* simplifier,
                              ZTIRecordFilter* filter, ZTIndexResult** ppOut) {
  // With a null ppOut nothing is written; with a null query *ppOut is left untouched.
  if (!query || !ppOut)
    return ZTError(ZT_INDEX_E_REQUEST, "[ZTIndex::SearchExpression] Invalid arguments");
  *ppOut = nullptr;
  // An empty query is rejected before Init, so it reports a request error even on an unconfigured
  // index.
  if (!*query) return ZTError(ZT_INDEX_E_REQUEST, "[ZTIndex::SearchExpression] Empty request");
  // Configuration problems only show up at the first query.
  int rc = Init();
  if (rc != ZT_OK) return rc;
  ZTIndexResult* result = new (std::nothrow) ZTIndexResult();
  if (!result) {
    return ZTError(ZT_E_NOMEM, "[ZTIndex::SearchExpression] Unable to allocate the result");
  }
  rc = result->DoSearch(this, query, links, simplifier, filter);
  // On failure the result's only reference is released and *ppOut stays null.
  if (rc != ZT_OK) {
    result->Release();
    return rc;
  }
  *ppOut = result;
  return ZT_OK;
}

int ZTIndex::GetWordRecordSet(ZTIRecordSet** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  // The check is on the word list rather than on the cached m_pWordRecordSet; the table is fetched
  // again from the list on each call.
  if (!m_pWordList) {
    return ZTError(ZT_E_INVALID, "[ZTIndex::GetWordRecordSet] index not initialized");
  }
  return m_pWordList->GetWordRecordSet(ppOut);
}

int ZTIndex::GetDocLinkField(ZTIField** ppOut) {
  return HandOut(m_pDocLinkField, ppOut);
}
int ZTIndex::GetDocIdField(ZTIField** ppOut) {
  return HandOut(m_pDocIdField, ppOut);
}
int ZTIndex::GetStructureField(ZTIField** ppOut) {
  return HandOut(m_pStructureField, ppOut);
}
int ZTIndex::GetOccLinkField(ZTIField** ppOut) {
  return HandOut(m_pOccLinkField, ppOut);
}

int ZTIndex::GetNearThreshold(PRUint32* puOut) const {
  if (!puOut) return ZT_E_FAILED;
  *puOut = m_uNearThreshold;
  return ZT_OK;
}

int ZTIndex::GetPhraseApplySimplifier(int* piOut) const {
  if (!piOut) return ZT_E_FAILED;
  *piOut = m_bPhraseApplySimplifier;
  return ZT_OK;
}

int ZTIndex::IsStopWord(const char* word, int* pbOut) const {
  if (!pbOut) return ZT_E_NULLOUT;
  *pbOut = 0;
  // Without a STOPWORDLIST, or for a null word, the answer is 0 with success, so every query word
  // is kept.
  if (!m_pStopWords || !word) return ZT_OK;
  return m_pStopWords->IsPresent(word, pbOut);
}
