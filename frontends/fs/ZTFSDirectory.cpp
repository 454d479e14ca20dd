#include "frontends/fs/ZTFSDirectory.h"

#include <plstr.h>

#include <cstring>
#include <vector>

#include "core/ZTBinary.h"

#include "core/ZTErrors.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztRefAssign.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFSNameIndex.h"
#include "frontends/fs/ZTFileSystem.h"

ZT_DEFINE_ZTIID(ZTFSDirectory, ZTFSObject,
                {0x30653ab1, 0x3845, 0x497d, {0x8c, 0xb7, 0x1b, 0xdc, 0xe5, 0x17, 0x67, 0xf1}})

bool IsStringsEqual(const char* start, const char* end, const char* text) {
  const PRUint32 length = static_cast<PRUint32>(end - start);
  return text && PL_strncmp(start, text, length) == 0 && text[length] == '\0';
}

ZTFSDirectory::ZTFSDirectory(ZTFileSystem* fileSystem, ZTIRecord* record)
    : ZTFSObject(fileSystem, record, fileSystem->m_pDirNameField) {}

int ZTFSDirectory::FetchParent() {
  if (m_bParentFetched) return ZT_OK;
  PRUint32 id = 0, parent = 0;
  int rc = m_pRecord->GetId(&id);
  if (rc == ZT_OK && id == 0) {
    m_bParentFetched = true;
    return ZT_OK;
  }
  if (rc == ZT_OK) rc = ReadNumber(m_pFileSystem->m_pDirParentField, &parent);
  return rc == ZT_OK ? FetchParentDir(parent) : rc;
}

int ZTFSDirectory::ListCount(ZTIField* field, PRUint32* puCount) {
  if (!puCount) return ZT_E_NULLOUT;
  ZTIRecordSet* list = nullptr;
  int rc = m_pRecord->GetLinkFieldValue(field, &list);
  if (rc == ZT_OK) rc = list->GetCount(puCount);
  ztRelease(list);
  return rc;
}

int ZTFSDirectory::ListEntry(ZTIField* field, ZTIField* subField, PRUint32 index,
                             PRUint32* puRecord) {
  ZTIRecordSet* list = nullptr;
  ZTIRecord* entry = nullptr;
  int rc = m_pRecord->GetLinkFieldValue(field, &list);
  if (rc == ZT_OK) rc = list->GetRecord(index, &entry);
  if (rc == ZT_OK) rc = entry->GetUNumFieldValue(subField, puRecord);
  ztRelease(entry);
  ztRelease(list);
  return rc;
}

int ZTFSDirectory::GetDirCount(PRUint32* puCount) {
  return ListCount(m_pFileSystem->m_pDirChildrenField, puCount);
}

int ZTFSDirectory::GetFileCount(PRUint32* puCount) {
  return ListCount(m_pFileSystem->m_pDirFilesField, puCount);
}

int ZTFSDirectory::GetDir(PRUint32 index, ZTFSDirectory** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  PRUint32 record = 0;
  const int rc = ListEntry(m_pFileSystem->m_pDirChildrenField,
                           m_pFileSystem->m_pDirChildrenSubField, index, &record);
  return rc == ZT_OK ? m_pFileSystem->GetDir(record, ppOut) : rc;
}

int ZTFSDirectory::GetFile(PRUint32 index, ZTFSFile** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  PRUint32 record = 0;
  const int rc = ListEntry(m_pFileSystem->m_pDirFilesField, m_pFileSystem->m_pDirFilesSubField,
                           index, &record);
  return rc == ZT_OK ? m_pFileSystem->GetFile(record, ppOut) : rc;
}

namespace {

// Creates a node from its record number in its own table.
template <class Node>
using RecordGetter = int (ZTFileSystem::*)(PRUint32, Node**);

// One list of a directory (its subdirectories or its files), the records from m_uFirst on of
// m_pList, and the table its entries number.
template <class Node>
struct NodeList {
  NodeList(ZTIField* subField, ZTIRecordSet* table, ZTIField* nameField, ZTFileSystem* fs,
           RecordGetter<Node> get)
      : m_pSubField(subField),
        m_pTable(table),
        m_pNameField(nameField),
        m_pFileSystem(fs),
        m_get(get) {}

  ZTIRecordSet* m_pList = nullptr;
  PRUint32 m_uFirst = 0;
  ZTIField* m_pSubField;
  ZTIRecordSet* m_pTable;
  ZTIField* m_pNameField;
  ZTFileSystem* m_pFileSystem;
  RecordGetter<Node> m_get;
};

// What was read of an entry's name: nothing when its record could not be read, else whether it
// is the name sought and its hash.
struct StoredName {
  bool m_bRead = false;
  bool m_bEqual = false;
  PRUint32 m_uHash = 0;
};

// Reads the name of a record. A record that cannot be read is left to the node's own checks;
// a name that cannot be read is a failure, answered at once (a damaged name table would
// otherwise log one failure per entry of the directory).
int ReadName(ZTIRecordSet* table, ZTIField* nameField, PRUint32 record, const char* name,
             PRUint32 length, StoredName* pName) {
  ZTIRecord* r = nullptr;
  ZTBinary* value = nullptr;
  int rc = ZT_OK;
  if (table->GetRecord(record, &r) == ZT_OK &&
      (rc = r->GetDataFieldValue(nameField, &value)) == ZT_OK) {
    const char* stored = reinterpret_cast<const char*>(value->GetData());
    PRUint32 size = value->GetLength();
    if (size > 0 && stored[size - 1] == '\0') --size;
    pName->m_bRead = true;
    pName->m_bEqual = size == length && (length == 0 || std::memcmp(stored, name, length) == 0);
    pName->m_uHash = ZTFSNameIndex::Hash(stored, size);
  }
  ztRelease(value);
  ztRelease(r);
  return rc;
}

// The entry at position i of the list, in *ppOut when it is called name (entries are compared
// before a node is made for them); *pName tells what was read of its name.
template <class Node>
int TryEntry(const NodeList<Node>& list, PRUint32 i, const char* name, PRUint32 length,
             StoredName* pName, Node** ppOut) {
  ZTIRecord* entry = nullptr;
  PRUint32 record = 0;
  int rc = list.m_pList->GetRecord(list.m_uFirst + i, &entry);
  if (rc == ZT_OK) rc = entry->GetUNumFieldValue(list.m_pSubField, &record);
  ztRelease(entry);
  if (rc == ZT_OK) rc = ReadName(list.m_pTable, list.m_pNameField, record, name, length, pName);
  if (rc != ZT_OK || (pName->m_bRead && !pName->m_bEqual)) return rc;
  Node* node = nullptr;
  rc = (list.m_pFileSystem->*list.m_get)(record, &node);
  if (rc != ZT_OK) return rc;
  if (IsStringsEqual(name, name + length, node->GetName())) {
    *ppOut = node;
  } else {
    node->Release();
  }
  return ZT_OK;
}

// Walks the entries from position first to count - 1 in order for the one called name. Each
// entry read without failure at the position where the index (when there is one) ends is added
// to it.
template <class Node>
int Walk(const NodeList<Node>& list, PRUint32 first, PRUint32 count, ZTFSNameIndex* index,
         const char* name, PRUint32 length, Node** ppOut) {
  for (PRUint32 i = first; i < count; ++i) {
    StoredName stored;
    const int rc = TryEntry(list, i, name, length, &stored, ppOut);
    if (rc != ZT_OK) return rc;
    if (index && stored.m_bRead && index->Covered() == i) index->Add(stored.m_uHash);
    if (*ppOut) return ZT_OK;
  }
  return ZT_E_FS_NOTFOUND;
}

// The first entry called name; the list is walked when there is no index. With one, the entries
// it covers whose name has the same hash are tried in list order, then the walk goes on from
// where it ends: the answer is the walk's from the start, since the entries covered were all
// read without failure and only these can be called name.
template <class Node>
int FindByName(const NodeList<Node>& list, PRUint32 count, ZTFSNameIndex* index, const char* name,
               PRUint32 length, Node** ppOut) {
  if (!index) return Walk(list, 0, count, nullptr, name, length, ppOut);
  std::vector<PRUint32> positions;
  index->Candidates(ZTFSNameIndex::Hash(name, length), &positions);
  for (PRUint32 i : positions) {
    StoredName stored;
    const int rc = TryEntry(list, i, name, length, &stored, ppOut);
    if (rc != ZT_OK || *ppOut) return rc;
  }
  return Walk(list, index->Covered(), count, index, name, length, ppOut);
}

}  // namespace

int ZTFSDirectory::OpenList(ZTIField* listField, bool files, ZTIRecordSet** ppList,
                            PRUint32* puFirst, PRUint32* puCount, ZTFSNameIndex** ppIndex) {
  // The list as the range of the table it links to, when the back-end tells it and the range
  // lies in the table: a record set made of the list costs a pass over it. Else that record set,
  // which reports a bad range.
  PRUint32 tableCount = 0, id = 0;
  int rc = m_pRecord->GetLinkFieldRange(listField, ppList, puFirst, puCount);
  if (rc == ZT_OK) rc = (*ppList)->GetCount(&tableCount);
  if (rc == ZT_E_UNSUPPORTED || (rc == ZT_OK && PRUint64{*puFirst} + *puCount > tableCount)) {
    ztRelease(*ppList);
    *ppList = nullptr;
    *puFirst = 0;
    rc = m_pRecord->GetLinkFieldValue(listField, ppList);
    if (rc == ZT_OK) rc = (*ppList)->GetCount(puCount);
  }
  // Without its record number the directory's index cannot be told: the list is walked.
  if (rc == ZT_OK && m_pRecord->GetId(&id) == ZT_OK) {
    *ppIndex = m_pFileSystem->GetNameIndex(id, files, *puCount);
  }
  return rc;
}

template <class List, class Node>
int ZTFSDirectory::FindInList(ZTIField* listField, bool files, List* pList, const char* name,
                              PRUint32 length, Node** ppOut) {
  *ppOut = nullptr;
  PRUint32 count = 0;
  ZTFSNameIndex* index = nullptr;
  int rc = OpenList(listField, files, &pList->m_pList, &pList->m_uFirst, &count, &index);
  if (rc == ZT_OK) rc = FindByName(*pList, count, index, name, length, ppOut);
  ztRelease(pList->m_pList);
  return rc;
}

int ZTFSDirectory::FindDir(const char* name, PRUint32 length, ZTFSDirectory** ppOut) {
  ZTFileSystem* fs = m_pFileSystem;
  NodeList<ZTFSDirectory> list(fs->m_pDirChildrenSubField, fs->m_pDirTable, fs->m_pDirNameField, fs,
                               &ZTFileSystem::GetDir);
  return FindInList(fs->m_pDirChildrenField, false, &list, name, length, ppOut);
}

int ZTFSDirectory::FindFile(const char* name, PRUint32 length, ZTFSFile** ppOut) {
  ZTFileSystem* fs = m_pFileSystem;
  NodeList<ZTFSFile> list(fs->m_pDirFilesSubField, fs->m_pFileTable, fs->m_pFileNameField, fs,
                          &ZTFileSystem::GetFile);
  return FindInList(fs->m_pDirFilesField, true, &list, name, length, ppOut);
}

int ZTFSDirectory::Step(const char* start, const char* end, ZTFSDirectory** ppOut) {
  const PRUint32 length = static_cast<PRUint32>(end - start);
  if (IsStringsEqual(start, end, ".")) {
    ztHandOutRef(this, ppOut);
    return ZT_OK;
  }
  if (!IsStringsEqual(start, end, "..")) return FindDir(start, length, ppOut);
  const int rc = FetchParent();
  if (rc != ZT_OK) return rc;
  // The root has no parent: nothing lies above it.
  if (!m_pParent) return ZT_E_FS_NOTFOUND;
  ztHandOutRef(m_pParent, ppOut);
  return ZT_OK;
}

int ZTFSDirectory::ResolveDir(const char* start, const char* end, ZTFSDirectory** ppOut) {
  ZTFSDirectory* current = this;
  AddRef();
  for (const char* p = start; p < end;) {
    if (*p == '/') {
      ++p;
      continue;
    }
    const char* q = p;
    while (q < end && *q != '/') ++q;
    ZTFSDirectory* next = nullptr;
    const int rc = current->Step(p, q, &next);
    current->Release();
    if (rc != ZT_OK) return rc;
    current = next;
    p = q;
  }
  *ppOut = current;
  return ZT_OK;
}

void ZTFSDirectory::SplitPath(const char* path, const char** ppcDirEnd, const char** ppcName) {
  const char* last = PL_strrchr(path, '/');
  *ppcDirEnd = last ? last : path;
  *ppcName = last ? last + 1 : path;
}

int ZTFSDirectory::GetDir(const char* path, ZTFSDirectory** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  if (!path) path = "";
  return ResolveDir(path, path + PL_strlen(path), ppOut);
}

int ZTFSDirectory::GetFile(const char* path, ZTFSFile** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  const char *dirEnd = nullptr, *name = nullptr;
  SplitPath(path ? path : "", &dirEnd, &name);
  if (!*name) return ZT_E_FS_NOTFOUND;
  ZTFSDirectory* dir = nullptr;
  if (ResolveDir(path, dirEnd, &dir) != ZT_OK) return ZT_E_FS_NOTFOUND;
  const int rc = dir->FindFile(name, PL_strlen(name), ppOut);
  dir->Release();
  return rc;
}

int ZTFSDirectory::GetObject(const char* path, ZTFSObject** ppOut) {
  if (!ppOut) return ZT_E_NULLOUT;
  *ppOut = nullptr;
  if (!path) path = "";
  const char *dirEnd = nullptr, *name = nullptr;
  SplitPath(path, &dirEnd, &name);
  ZTFSDirectory* dir = nullptr;
  if (ResolveDir(path, dirEnd, &dir) != ZT_OK) return ZT_E_FS_NOTFOUND;
  int rc = ZT_OK;
  if (!*name) {
    *ppOut = dir;
    return ZT_OK;
  }
  ZTFSDirectory* sub = nullptr;
  ZTFSFile* file = nullptr;
  rc = dir->FindDir(name, PL_strlen(name), &sub);
  if (rc == ZT_E_FS_NOTFOUND) rc = dir->FindFile(name, PL_strlen(name), &file);
  dir->Release();
  if (sub) *ppOut = sub;
  if (file) *ppOut = file;
  return rc;
}
