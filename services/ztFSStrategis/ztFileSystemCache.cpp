/*
 * Keeps open file systems by configuration path, the most recently used first. Open moves a hit to
 * the front. Otherwise it opens a new one, prepends it and releases entries beyond the capacity
 * from the back.
 */
#include "services/ztFSStrategis/ztFileSystemCache.h"

#include <new>

#include "core/ZTErrors.h"
#include "frontends/fs/ZTFileSystem.h"

ztFileSystemCache::~ztFileSystemCache() {
  for (auto& entry : m_entries) entry.second->Release();
}

int ztFileSystemCache::Open(const std::string& path, ZTFileSystem** ppOut) {
  *ppOut = nullptr;
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->first == path) {
      // splice moves the node without invalidating it, so it->second is still the found entry.
      m_entries.splice(m_entries.begin(), m_entries, it);
      *ppOut = it->second;
      return ZT_OK;
    }
  }
  ZTFileSystem* opened = new (std::nothrow) ZTFileSystem();
  if (!opened) return ZT_E_NOMEM;
  int rc = opened->SetFileName(path.c_str(), nullptr);
  if (rc != ZT_OK) {
    opened->Release();
    return rc;
  }
  m_entries.emplace_front(path, opened);
  while (m_entries.size() > m_uCapacity) {
    m_entries.back().second->Release();
    m_entries.pop_back();
  }
  *ppOut = opened;
  return ZT_OK;
}
