/*
 * Keeps one process-wide ZTEnvir in s_envir. The first GetEnvir creates it as a ZTRealEnvir and
 * imports ZT_HOME into it. ZTRealEnvir holds a stack of States, each a PLHashTable mapping
 * duplicated names to duplicated values. The States are linked in a circular doubly linked list
 * through the sentinel m_sSentinel, with the top at m_sSentinel.m_pPrev. Push copies the top table
 * and Pop discards the top, but never the last State. The value methods read and write only
 * through Top().
 */
#include "core/ZTEnvir.h"

#include <plhash.h>
#include <plstr.h>
#include <prenv.h>
#include <prmem.h>

#include <cstring>

#include "core/ZTErrors.h"
#include "core/detail/ZTRealEnvir.h"
#include "core/detail/ztInstanceHolder.h"

namespace {

ztInstanceHolder<ZTEnvir> s_envir;

// These allocator hooks make the table use PR_Malloc, and let FreeEntry release the strings the
// table owns.
void* AllocTable(void*, PRSize size) {
  return PR_Malloc(size);
}
void FreeTable(void*, void* item) {
  PR_Free(item);
}
PLHashEntry* AllocEntry(void*, const void*) {
  return static_cast<PLHashEntry*>(PR_Malloc(sizeof(PLHashEntry)));
}
// HT_FREE_VALUE comes when a value is replaced under a key that already exists, so only the old
// value goes. HT_FREE_ENTRY frees the key, the value and the entry.
void FreeEntry(void*, PLHashEntry* he, PRUintn flag) {
  if (flag == HT_FREE_VALUE) {
    PL_strfree(static_cast<char*>(he->value));
  } else if (flag == HT_FREE_ENTRY) {
    PL_strfree(const_cast<char*>(static_cast<const char*>(he->key)));
    PL_strfree(static_cast<char*>(he->value));
    PR_Free(he);
  }
}

PRIntn CopyEntry(PLHashEntry* he, PRIntn, void* arg) {
  auto* target = static_cast<PLHashTable*>(arg);
  char* key = PL_strdup(static_cast<const char*>(he->key));
  char* value = PL_strdup(static_cast<const char*>(he->value));
  // On a failure both duplicates are freed and the enumeration stops, leaving the copy short.
  if (!key || !value || !PL_HashTableAdd(target, key, value)) {
    PL_strfree(key);
    PL_strfree(value);
    return HT_ENUMERATE_STOP;
  }
  return HT_ENUMERATE_NEXT;
}

}  // namespace

int ZTEnvir::GetEnvir(ZTEnvir** ppEnvir) {
  if (!ppEnvir) return ZT_E_INVALID;
  // Created on the first call only. The import does not override, so a ZT_HOME already in the
  // table would be kept.
  if (!s_envir.Get()) {
    ZTRealEnvir* envir = nullptr;
    int rc = ZTRealEnvir::Create(&envir);
    if (rc) {
      *ppEnvir = nullptr;
      return rc;
    }
    s_envir.Set(envir);
    envir->ImportValue("ZT_HOME", "ZT_HOME", PR_FALSE);
  }
  *ppEnvir = s_envir.Get();
  return ZT_OK;
}

int ZTEnvir::SetEnvir(ZTEnvir* envir) {
  s_envir.Set(envir);
  return ZT_OK;
}

PLHashAllocOps ZTRealEnvir::State::m_sAllocOps = {AllocTable, FreeTable, AllocEntry, FreeEntry};

// A new State links to itself. The sentinel is a State that gets no table.
ZTRealEnvir::State::State() : m_pNext(this), m_pPrev(this), m_pTable(nullptr) {}

ZTRealEnvir::State* ZTRealEnvir::State::Create(const State* copyOf) {
  State* state = new State();
  state->m_pTable = PL_NewHashTable(32, PL_HashString, PL_CompareStrings, PL_CompareValues,
                                    &m_sAllocOps, nullptr);
  if (!state->m_pTable) {
    delete state;
    return nullptr;
  }
  if (copyOf) {
    PRIntn copied = PL_HashTableEnumerateEntries(copyOf->m_pTable, CopyEntry, state->m_pTable);
    // The enumeration returns how many entries it visited. An early stop gives fewer than
    // nentries, and the partial copy is discarded.
    if (static_cast<PRUint32>(copied) != copyOf->m_pTable->nentries) {
      delete state;
      return nullptr;
    }
  }
  return state;
}

ZTRealEnvir::State::~State() {
  if (m_pTable) PL_HashTableDestroy(m_pTable);
}

const char* ZTRealEnvir::State::Find(const char* name) const {
  return static_cast<const char*>(PL_HashTableLookupConst(m_pTable, name));
}

bool ZTRealEnvir::State::Set(const char* name, const char* value) {
  char* copy = PL_strdup(value);
  if (!copy) return false;
  if (Find(name)) {
    // Replacing keeps the table's key and frees the old value through FreeEntry.
    return PL_HashTableAdd(m_pTable, name, copy) != nullptr;
  }
  // A new name is duplicated so that the table owns its key. If either step fails, both duplicates
  // are freed.
  char* key = PL_strdup(name);
  if (!key || !PL_HashTableAdd(m_pTable, key, copy)) {
    PL_strfree(key);
    PL_strfree(copy);
    return false;
  }
  return true;
}

ZTRealEnvir::ZTRealEnvir() : m_pLock(nullptr) {}

int ZTRealEnvir::Create(ZTRealEnvir** ppEnvir) {
  *ppEnvir = nullptr;
  ZTRealEnvir* envir = new ZTRealEnvir();
  envir->m_pLock = PR_NewLock();
  // A State is made only when the lock was; either failure gives ZT_E_NOMEM.
  State* first = envir->m_pLock ? State::Create(nullptr) : nullptr;
  if (!first) {
    delete envir;
    return ZT_E_NOMEM;
  }
  // The list becomes sentinel and first State, each pointing to the other both ways.
  first->m_pNext = &envir->m_sSentinel;
  first->m_pPrev = &envir->m_sSentinel;
  envir->m_sSentinel.m_pNext = first;
  envir->m_sSentinel.m_pPrev = first;
  *ppEnvir = envir;
  return ZT_OK;
}

ZTRealEnvir::~ZTRealEnvir() {
  State* state = m_sSentinel.m_pNext;
  while (state != &m_sSentinel) {
    State* next = state->m_pNext;
    delete state;
    state = next;
  }
  if (m_pLock) PR_DestroyLock(m_pLock);
}

void ZTRealEnvir::Lock() {
  PR_Lock(m_pLock);
}
void ZTRealEnvir::Unlock() {
  PR_Unlock(m_pLock);
}

// The new top starts as a copy of the current one. Changes made after Push are lost on Pop, which
// brings back the earlier values.
int ZTRealEnvir::Push() {
  State* top = Top();
  State* state = State::Create(top);
  if (!state) return ZT_E_NOMEM;
  state->m_pPrev = top;
  state->m_pNext = &m_sSentinel;
  top->m_pNext = state;
  m_sSentinel.m_pPrev = state;
  return ZT_OK;
}

int ZTRealEnvir::Pop() {
  State* top = Top();
  // Refuses to pop the last State, so there is always at least one context.
  if (top->m_pPrev == &m_sSentinel)
    return ZTError(ZT_E_INVALID,
                   "[ZTRealEnvir::Pop()]Attempt to flush entirely the context stack.");
  top->m_pPrev->m_pNext = &m_sSentinel;
  m_sSentinel.m_pPrev = top->m_pPrev;
  delete top;
  return ZT_OK;
}

int ZTRealEnvir::GetContextCount() const {
  int count = 0;
  for (const State* s = m_sSentinel.m_pNext; s != &m_sSentinel; s = s->m_pNext) ++count;
  return count;
}

int ZTRealEnvir::GetValue(const char* name, char** ppcValue) {
  if (!name || !ppcValue) return ZT_E_INVALID;
  const char* value = Top()->Find(name);
  *ppcValue = PL_strdup(value ? value : "");
  return *ppcValue ? ZT_OK : ZT_E_NOMEM;
}

int ZTRealEnvir::SetValue(const char* name, const char* value) {
  if (!name || !value) return ZT_E_INVALID;
  return Top()->Set(name, value) ? ZT_OK : ZT_E_NOMEM;
}

int ZTRealEnvir::Concat(const char* name, const char* text, bool prepend) {
  if (!name || !text) return ZT_E_INVALID;
  const char* value = Top()->Find(name);
  if (!value) value = "";
  size_t a = std::strlen(value), b = std::strlen(text);
  char* joined = static_cast<char*>(PR_Malloc(a + b + 1));
  if (!joined) return ZT_E_NOMEM;
  // For value "a" and text "b", appending gives "ab" and prepending gives "ba". The second copy
  // carries the terminating zero, hence the +1.
  std::memcpy(joined, prepend ? text : value, prepend ? b : a);
  std::memcpy(joined + (prepend ? b : a), prepend ? value : text, (prepend ? a : b) + 1);
  // Set duplicates its argument, so the joined buffer is freed afterwards either way.
  bool ok = Top()->Set(name, joined);
  PR_Free(joined);
  return ok ? ZT_OK : ZT_E_NOMEM;
}

int ZTRealEnvir::AppendToValue(const char* name, const char* text) {
  return Concat(name, text, false);
}

int ZTRealEnvir::PrependToValue(const char* name, const char* text) {
  return Concat(name, text, true);
}

int ZTRealEnvir::ImportValue(const char* name, const char* processName, PRBool override) {
  if (!name || !processName) return ZT_E_INVALID;
  // Without override an existing value is kept. An unset process variable changes nothing, and the
  // result of SetValue is not checked, so ZT_OK comes back.
  if (!override && Top()->Find(name)) return ZT_OK;
  const char* value = PR_GetEnv(processName);
  if (value) SetValue(name, value);
  return ZT_OK;
}
