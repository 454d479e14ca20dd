/*
 * Reads a native table's record file or content file for the back-end. ConfigureItem records page
 * size, open mode, compression, catalog and field options. Check then derives the record size from
 * the field collection, builds a record pool and, depending on the open mode, opens the file and
 * may read it whole. Record reads find their page through GetRecordCount and LoadPage and then
 * address the current fragment's buffer. m_ppFragments keeps the main fragment in slot 0 and any
 * static fragments after it, and Terminate refuses to run while static fragments remain. TakeUse
 * and GiveBackUse bracket each use of the descriptor, so TRANSIENT and PREMAPPED files close it
 * after their last use.
 */
#include "backends/native/ZTPageFile.h"

#include <plstr.h>
#include <prmem.h>

#include <cstdlib>

#include "backends/native/ZTFldCollection.h"
#include "backends/native/ZTNativeErrors.h"
#include "backends/native/ZTPageFileFragment.h"
#include "backends/native/ZTRecord.h"
#include "backends/native/ZTRecordPool.h"
#include "backends/native/detail/ztNativeEnvir.h"
#include "core/ZTErrors.h"
#include "core/ZTSearchPath.h"

namespace {

// Records per page unless PAGESIZE says otherwise.
const PRUint32 kDefaultPageSize = 256;
// Pages larger than this would overflow the page arithmetic.
const PRUint32 kMaxPageSize = 0x00FFFFFF;
// Used when ZTF_BE_NATIVE_AUTOMAPLIMIT gives 0; Check reads a plain file whole when its logical
// size is below the limit.
const PRUint32 kDefaultAutomapLimit = 1024;
// Number of records in each chunk of the record pool that Check builds.
const PRUint32 kRecordsPerChunk = 10000;
// Inflated bytes of a compressed file kept besides its main fragment.
const PRUint32 kKeptBlockBytes = 8 << 20;

// Index order matches the OpenMode values 0 to 4, so ParseOpenMode can cast the index directly;
// its loop bound 5 is this array's size.
const char* const kOpenModeNames[] = {"STANDARD", "DELAYED", "TRANSIENT", "MAPPED", "PREMAPPED"};

// Parses an exact-case open mode name; ZT_E_INVALID for any other name.
int ParseOpenMode(const char* name, ZTPageFile::OpenMode* pMode) {
  // A null name skips the loop and is reported as unknown.
  for (int i = 0; name && i < 5; ++i) {
    if (PL_strcmp(name, kOpenModeNames[i]) == 0) {
      *pMode = static_cast<ZTPageFile::OpenMode>(i);
      return ZT_OK;
    }
  }
  *pMode = ZTPageFile::STANDARD;
  return ZTError(ZT_E_INVALID, "[(buf):StringToOpenMode] Unknown Openmode : `%s'",
                 name ? name : "(null)");
}

// Read on every RestoreDefaults; an unset or empty variable gives STANDARD. Unlike OPENMODE, the
// name is matched case-exactly.
ZTPageFile::OpenMode DefaultOpenMode() {
  char* value = nullptr;
  ZTPageFile::OpenMode mode = ZTPageFile::STANDARD;
  if (ztNativeEnvirValue("ZTF_BE_NATIVE_DEFAULT_OPENMODE", &value) == 0 && value && *value) {
    mode = ZTPageFile::StringToOpenMode(value);
  }
  PL_strfree(value);
  return mode;
}

// Upper-cases an ASCII copy of value (PL_strfree).
char* UpperCopy(const char* value) {
  // A null copy stays null; ConfigureOpenMode turns it into ZT_E_NOMEM.
  char* copy = PL_strdup(value ? value : "");
  for (char* p = copy; p && *p; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
  return copy;
}

}  // namespace

// The main fragment has no owning page file; static fragments made by AppendFragment get this.
ZTPageFile::ZTPageFile()
    : m_pFd(nullptr),
      m_iUseCount(0),
      m_pMain(new ZTPageFileFragment(nullptr)),
      m_ppFragments(nullptr),
      m_uFragmentCount(0),
      m_uFragmentCapacity(0),
      m_pCurrent(nullptr),
      m_pCurrentHold(nullptr),
      m_pFields(nullptr),
      m_pPool(nullptr) {
  // Because m_ppFragments is still null here, RestoreDefaults puts the main fragment in slot 0.
  RestoreDefaults();
}

// Terminate still uses m_pMain and the catalog, so it must run before m_pMain is released.
ZTPageFile::~ZTPageFile() {
  Terminate();
  ztRelease(m_pPool);
  ztRelease(m_pFields);
  ztRelease(m_pMain);
  PR_Free(m_ppFragments);
}

ZTPageFile::OpenMode ZTPageFile::StringToOpenMode(const char* name) {
  OpenMode mode = STANDARD;
  ParseOpenMode(name, &mode);
  return mode;
}

void ZTPageFile::RestoreDefaults() {
  m_uPageSize = kDefaultPageSize;
  m_uLogicalSize = 0;
  m_iRecordCount = m_iPageCount = -1;
  m_uRecordSize = 0;
  m_eOpenMode = DefaultOpenMode();
  m_uMaxCacheSize = 0xFFFFFFFF;
  m_bEnciphered = m_bCompressed = false;
  // DropKeptBlocks first makes the main fragment current, so the current pointer never refers to a
  // dropped kept block.
  DropKeptBlocks();
  m_kept.SetBudget(kKeptBlockBytes);
  m_uCurrentOffset = 0;
  ztRelease(m_pFields);
  m_pFields = new ZTFldCollection();
  m_pMain->Empty();
  // Slot 0 is filled once; later calls from SetFileName reuse the array unchanged.
  if (!m_ppFragments) AppendFragment(nullptr);
}

// Grows the array by 8 slots at a time. A null ppFragment appends the main fragment; otherwise a
// new static fragment is created and handed out.
int ZTPageFile::AppendFragment(ZTPageFileFragment** ppFragment) {
  if (m_uFragmentCount == m_uFragmentCapacity) {
    const PRUint32 capacity = m_uFragmentCapacity + 8;
    void* grown = PR_Realloc(m_ppFragments, capacity * sizeof(ZTPageFileFragment*));
    if (!grown) return ZT_E_NOMEM;
    m_ppFragments = static_cast<ZTPageFileFragment**>(grown);
    m_uFragmentCapacity = capacity;
  }
  ZTPageFileFragment* fragment = ppFragment ? new ZTPageFileFragment(this) : m_pMain;
  m_ppFragments[m_uFragmentCount++] = fragment;
  if (ppFragment) *ppFragment = fragment;
  return ZT_OK;
}

void ZTPageFile::RemoveStaticFragment(ZTPageFileFragment* fragment) {
  // The search starts at 1 because slot 0 always holds the main fragment; an unknown fragment
  // changes nothing.
  PRUint32 i = 1;
  while (i < m_uFragmentCount && m_ppFragments[i] != fragment) ++i;
  if (i == m_uFragmentCount) return;
  // Later entries shift down one place, so creation order is kept.
  for (; i + 1 < m_uFragmentCount; ++i) m_ppFragments[i] = m_ppFragments[i + 1];
  --m_uFragmentCount;
  if (m_pCurrent == fragment) {
    // The bytes stay available as the current page.
    fragment->Swap(m_pMain);
    SetCurrent(m_pMain, 0);
  }
}

// While slot 1 or beyond is used, nothing is closed and ZT_E_FAILED is returned.
int ZTPageFile::Terminate() {
  if (m_uFragmentCount > 1) {
    return ZTError(ZT_E_FAILED, "[ZTPageFile::Terminate] %s still has %u static fragments",
                   m_pcPath ? m_pcPath : "(none)", m_uFragmentCount - 1);
  }
  if (m_pFd) PR_Close(m_pFd);
  m_pFd = nullptr;
  m_iUseCount = 0;
  DropKeptBlocks();
  m_pMain->Empty();
  m_catalog.Free(true);
  return ZT_OK;
}

int ZTPageFile::SetFileName(const char* name, const char* subname) {
  int rc = Terminate();
  if (rc) return rc;
  RestoreDefaults();
  return ZTFile::SetFileName(name, subname);
}

int ZTPageFile::ConfigurePageSize(const char* value) {
  char* end = nullptr;
  // Base 10, and trailing text is ignored: "512x" gives 512. Empty input, no digits, 0 and
  // anything above kMaxPageSize are refused.
  const unsigned long size = std::strtoul(value ? value : "", &end, 10);
  if (!value || end == value || size == 0 || size > kMaxPageSize) {
    return ZTError(ZT_E_BADOPTION, "[ZTPageFile::Configure] Invalid PAGESIZE %s (1 to %u)",
                   value ? value : "(null)", kMaxPageSize);
  }
  m_uPageSize = static_cast<PRUint32>(size);
  // The page count depends on the page size, so it is recomputed on the next request.
  m_iPageCount = -1;
  return ZT_OK;
}

int ZTPageFile::ConfigureOpenMode(const char* value) {
  // Upper-casing makes OPENMODE case-insensitive, so "mapped" selects MAPPED.
  char* upper = UpperCopy(value);
  if (!upper) return ZT_E_NOMEM;
  int rc = ParseOpenMode(upper, &m_eOpenMode);
  PL_strfree(upper);
  return rc;
}

int ZTPageFile::ConfigureCatalog(const char* value) {
  char* path = nullptr;
  int rc = FindFileInEnvirPath(value, &path);
  // On failure the catalog path is cleared, so OpenOnDemand takes the file size instead.
  m_catalog.SetPath(rc ? nullptr : path);
  return rc;
}

int ZTPageFile::ConfigureItem(const char* section, const char* key, const char* value) {
  if (!key) return ZTFile::ConfigureItem(section, key, value);
  // Only the value ZIP, in any case, enables compression; any other COMPRESSION value falls
  // through to ZTFile::ConfigureItem. Key names themselves are matched case-exactly.
  if (PL_strcmp(key, "COMPRESSION") == 0 && value && PL_strcasecmp(value, "ZIP") == 0) {
    m_bCompressed = true;
    return ZT_OK;
  }
  if (PL_strcmp(key, "CATALOG") == 0) return ConfigureCatalog(value);
  if (PL_strcmp(key, "PAGESIZE") == 0) return ConfigurePageSize(value);
  if (PL_strcmp(key, "MAXCACHESIZE") == 0) {
    // Non-numeric text gives 0. Any explicit limit empties the kept blocks and sets their budget
    // to 0.
    m_uMaxCacheSize = static_cast<PRUint32>(std::strtoul(value ? value : "0", nullptr, 10));
    DropKeptBlocks();
    m_kept.SetBudget(0);
    return ZT_OK;
  }
  if (PL_strcmp(key, "OPENMODE") == 0) return ConfigureOpenMode(value);
  if (PL_strcmp(key, "CRYPT") == 0) {
    m_bEnciphered = PL_strcmp(value, "YES") == 0;
    return ZT_OK;
  }
  // Keys starting with '$' go to the field collection with the '$' removed: "$X" configures "X".
  if (key[0] == '$') return m_pFields->Configure(key + 1, value);
  return ZTFile::ConfigureItem(section, key, value);
}

int ZTPageFile::LoadCatalog() {
  if (!m_bCompressed)
    return ZTError(ZT_NATIVE_E_ARGS, "[ZTPageFile::LoadCatalog] Invalid arguments");
  PRFileInfo64 info;
  // Compressed files above 2^31 - 1 bytes are refused rather than truncated.
  if (PR_GetOpenFileInfo64(m_pFd, &info) != PR_SUCCESS || info.size > 0x7FFFFFFF) {
    return ZTError(ZT_NATIVE_E_SEEK, "[ZTPageFile::SetFileName] Could not get size for %s",
                   m_pcPath);
  }
  int rc = m_catalog.Load(static_cast<PRUint32>(info.size));
  if (rc) return rc;
  // The logical size is the catalog's total, so the cached record and page counts are reset.
  m_uLogicalSize = m_catalog.GetLogicalSize();
  m_iRecordCount = m_iPageCount = -1;
  return ZT_OK;
}

int ZTPageFile::OpenOnDemand() {
  // A file without a path is not an error; it stays unopened with logical size 0.
  if (m_pFd || !m_pcPath) return ZT_OK;
  m_pFd = PR_Open(m_pcPath, PR_RDONLY, 0);
  if (!m_pFd)
    return ZTError(ZT_NATIVE_E_OPEN, "[ZTPageFile::SetFileName] Could not open %s", m_pcPath);
  if (m_catalog.GetPath()) {
    // A catalog that cannot be loaded leaves the logical size at 0: every block read fails.
    if (!m_catalog.IsLoaded()) LoadCatalog();
    return ZT_OK;
  }
  // The size is already known, for example after an earlier open and close.
  if (m_uLogicalSize) return ZT_OK;
  PRFileInfo64 info;
  if (PR_GetOpenFileInfo64(m_pFd, &info) != PR_SUCCESS) {
    return ZTError(ZT_NATIVE_E_SEEK, "[ZTPageFile::SetFileName] Could not get size for %s",
                   m_pcPath);
  }
  // Positions go through a 32-bit signed seek: bytes beyond 2 GiB - 1 are not addressed.
  m_uLogicalSize = info.size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<PRUint32>(info.size);
  m_iRecordCount = m_iPageCount = -1;
  return ZT_OK;
}

void ZTPageFile::GiveBackUse() {
  // Only the last outstanding use closes the descriptor, and the counter never stays below 0.
  // PREMAPPED may close because Check has already read the file whole.
  if (--m_iUseCount > 0) return;
  m_iUseCount = 0;
  if ((m_eOpenMode == TRANSIENT || m_eOpenMode == PREMAPPED) && m_pFd) {
    PR_Close(m_pFd);
    m_pFd = nullptr;
  }
}

int ZTPageFile::IsAvailable() {
  // PREMAPPED content was read by Check, so no descriptor is needed.
  if (m_eOpenMode == PREMAPPED) return ZT_OK;
  TakeUse();
  int rc = OpenOnDemand();
  GiveBackUse();
  return rc;
}

PRInt32 ZTPageFile::GetRecordCount() {
  if (m_uRecordSize == 0) return -1;
  if (m_iRecordCount >= 0) return m_iRecordCount;
  if (m_uLogicalSize == 0) OpenOnDemand();
  // Trailing bytes short of a full record are dropped: 1000 bytes with 12-byte records give 83
  // records.
  const PRUint32 count = m_uLogicalSize / m_uRecordSize;
  // Record numbers stay below 2^31.
  m_iRecordCount = count > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<PRInt32>(count);
  return m_iRecordCount;
}

PRInt32 ZTPageFile::GetPageCount() {
  if (m_uRecordSize == 0 || m_uPageSize == 0) return -1;
  if (m_iPageCount >= 0 && m_iRecordCount >= 0) return m_iPageCount;
  const PRUint32 records = static_cast<PRUint32>(GetRecordCount());
  // Ceiling division: 83 records with a page size of 10 give 9 pages.
  m_iPageCount = static_cast<PRInt32>(records / m_uPageSize + (records % m_uPageSize ? 1 : 0));
  return m_iPageCount;
}

int ZTPageFile::Check() {
  // The record size must be known before the pool is sized by it.
  m_uRecordSize = m_pFields->GetRecordSize();
  m_iRecordCount = m_iPageCount = -1;
  ztRelease(m_pPool);
  m_pPool = ZTRecordPool::_CreateInstance(kRecordsPerChunk, m_uRecordSize);
  int rc = m_pFields->Check();
  if (rc) return rc;
  PRUint32 automap = ztNativeEnvirNumber("ZTF_BE_NATIVE_AUTOMAPLIMIT");
  if (automap == 0) automap = kDefaultAutomapLimit;
  TakeUse();
  rc = OpenOnDemand();
  if (rc) {
    GiveBackUse();
    // Only STANDARD and PREMAPPED report an open failure here; the other modes retry on first use.
    return m_eOpenMode == STANDARD || m_eOpenMode == PREMAPPED ? rc : ZT_OK;
  }
  if (!m_bCompressed && (m_eOpenMode == PREMAPPED || m_uLogicalSize < automap)) {
    rc = Load(0, m_uLogicalSize, nullptr);
  }
  GiveBackUse();
  return rc;
}

int ZTPageFile::Unload() {
  m_pMain->Unload(m_uMaxCacheSize);
  return ZT_OK;
}

const PRUint8* ZTPageFile::GetBufferPtr() {
  const PRUint8* buffer = m_pCurrent ? m_pCurrent->GetBuffer() : nullptr;
  return buffer ? buffer + m_uCurrentOffset : nullptr;
}

PRUint32 ZTPageFile::GetBufferSize() {
  return m_pCurrent ? m_pCurrent->GetLength() : 0;
}

PRUint32 ZTPageFile::GetBufferOffset() {
  return m_pCurrent ? m_pCurrent->GetStart() : 0;
}

void ZTPageFile::DropKeptBlocks() {
  SetCurrent(m_pMain, 0);
  m_kept.Clear();
}

void ZTPageFile::SetCurrent(ZTPageFileFragment* fragment, PRUint32 offset) {
  m_pCurrent = fragment;
  m_uCurrentOffset = offset;
  // Releases the hold on the previously current fragment. SetCurrentKept adds its reference before
  // calling here, so making the same kept fragment current again does not free it.
  ztRelease(m_pCurrentHold);
}

void ZTPageFile::SetCurrentKept(ZTPageFileFragment* fragment, PRUint32 offset) {
  fragment->AddRef();
  SetCurrent(fragment, offset);
  m_pCurrentHold = fragment;
}

int ZTPageFile::GetRecordBuffer(PRUint32 n, const PRUint8** ppRecord) {
  if (!ppRecord) return ZT_E_INVALID;
  *ppRecord = nullptr;
  const PRInt32 count = GetRecordCount();
  if (count < 0 || n >= static_cast<PRUint32>(count)) {
    return ZTError(ZT_E_FAILED, "[ZTPageFile::GetRecordBuffer] record out of bounds for file %s",
                   m_pcPath ? m_pcPath : "(none)");
  }
  // Record n is on page n / page size at slot n % page size: with 256 records per page, record 600
  // is slot 88 of page 2, 88 record sizes past the buffer pointer.
  int rc = LoadPage(n / m_uPageSize);
  if (rc) return rc;
  *ppRecord = GetBufferPtr() + (n % m_uPageSize) * m_uRecordSize;
  return ZT_OK;
}

int ZTPageFile::GetRecord(PRUint32 n, ZTIRecord** ppRecord) {
  if (!ppRecord) return ZT_E_INVALID;
  *ppRecord = nullptr;
  const PRInt32 count = GetRecordCount();
  if (count < 0 || n >= static_cast<PRUint32>(count) || !m_pPool) {
    return ZTError(ZT_E_FAILED, "[ZTPageFile::GetRecord] record out of bounds for file %s",
                   m_pcPath ? m_pcPath : "(none)");
  }
  int rc = LoadPage(n / m_uPageSize);
  if (rc) return rc;
  ZTRecord* record = nullptr;
  rc = m_pPool->GetRecord(&record, GetBufferPtr() + (n % m_uPageSize) * m_uRecordSize, true);
  if (rc) return rc;
  // When the bytes came from a fragment other than the main one, that fragment is passed to the
  // record through SetFragment.
  if (m_pCurrent != m_pMain) record->SetFragment(m_pCurrent);
  record->SetId(n);
  *ppRecord = record;
  return ZT_OK;
}
