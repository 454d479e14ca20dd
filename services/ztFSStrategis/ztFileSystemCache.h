// ztFileSystemCache: the open file systems, one per configuration path, the most recently
// asked for first. Beyond the capacity the one asked for least recently is closed.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTFILESYSTEMCACHE_H_
#define SERVICES_ZTFSSTRATEGIS_ZTFILESYSTEMCACHE_H_

#include <list>
#include <string>
#include <utility>

class ZTFileSystem;

class ztFileSystemCache {
 public:
  static const size_t kDefaultCapacity = 32;

  explicit ztFileSystemCache(size_t capacity = kDefaultCapacity) : m_uCapacity(capacity) {}
  ~ztFileSystemCache();
  ztFileSystemCache(const ztFileSystemCache&) = delete;
  ztFileSystemCache& operator=(const ztFileSystemCache&) = delete;

  // The file system of the configuration at path (borrowed; valid until the next Open), opened
  // on first use; the engine's code when it cannot be opened (nothing is kept then).
  int Open(const std::string& path, ZTFileSystem** ppOut);
  size_t Size() const { return m_entries.size(); }

 private:
  size_t m_uCapacity;
  std::list<std::pair<std::string, ZTFileSystem*>> m_entries;  // one reference each
};

#endif  // SERVICES_ZTFSSTRATEGIS_ZTFILESYSTEMCACHE_H_
