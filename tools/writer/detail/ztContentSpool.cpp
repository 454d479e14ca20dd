/*
 * Spools bytes into an anonymous temporary file in a given directory and reads them back by
 * offset. Open creates the file and unlinks it at once, so it disappears when the descriptor is
 * closed. Append gathers bytes in memory and writes them out once about 1 MiB is pending. Read
 * fetches a range with pread, leaving the file position alone. Open must come before Append, which
 * otherwise answers ZT_E_STATE.
 */
#include "tools/writer/detail/ztContentSpool.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "core/ZTErrors.h"

namespace {

const char kWho[] = "ztContentSpool";
// Contents are gathered into writes of about this many bytes.
const size_t kWriteBlock = 1 << 20;

}  // namespace

ztContentSpool::~ztContentSpool() {
  if (m_fd >= 0) close(m_fd);
}

int ztContentSpool::Open(const std::string& directory) {
  m_directory = directory;
  std::string path = directory + "/contents-XXXXXX";
  // mkostemp replaces the XXXXXX of path in place; O_CLOEXEC keeps the descriptor out of child
  // processes.
  m_fd = mkostemp(&path[0], O_CLOEXEC);
  if (m_fd < 0) {
    return ZTError(ZT_E_FAILED, "[%s] Could not create a file in %s", kWho, directory.c_str());
  }
  unlink(path.c_str());
  return ZT_OK;
}

int ztContentSpool::Flush() {
  for (size_t done = 0; done < m_pending.size();) {
    const ssize_t wrote = write(m_fd, m_pending.data() + done, m_pending.size() - done);
    // An interrupted write is retried from the same place.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      return ZTError(ZT_E_FAILED, "[%s] Could not write contents into %s", kWho,
                     m_directory.c_str());
    }
    done += static_cast<size_t>(wrote);
  }
  // The count grows only once the whole block is on file.
  m_uWritten += m_pending.size();
  m_pending.clear();
  return ZT_OK;
}

int ztContentSpool::Append(const void* bytes, size_t length) {
  if (m_fd < 0) return ZTError(ZT_E_STATE, "[%s] the spool is not open", kWho);
  m_pending.append(static_cast<const char*>(bytes), length);
  return m_pending.size() >= kWriteBlock ? Flush() : ZT_OK;
}

int ztContentSpool::Read(PRUint64 offset, size_t length, std::string* pOut) const {
  int rc = ZT_OK;
  const size_t had = pOut->size();
  pOut->resize(had + length);
  for (size_t done = 0; !rc && done < length;) {
    const ssize_t got =
        pread(m_fd, &(*pOut)[had + done], length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      rc = ZTError(ZT_E_FAILED, "[%s] Could not read contents back from %s", kWho,
                   m_directory.c_str());
    }
    if (got > 0) done += static_cast<size_t>(got);
  }
  return rc;
}
