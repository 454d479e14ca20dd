/*
 * Streams a regular file to a callback. ztCopyFileChunks opens and checks the path, turning open
 * errors into a not-found or failed code. CopyChunks then reads into one kZtFileChunk buffer and
 * hands each read to the sink. It stops at end of file, at a read error or at a non-zero sink
 * code.
 */
#include "tools/writer/detail/ztFileChunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/ZTErrors.h"

namespace {

int CopyChunks(int fd, const std::string& path, const char* who,
               const std::function<int(const char*, size_t)>& sink) {
  std::vector<char> buffer(kZtFileChunk);
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    // A read interrupted by a signal is retried rather than reported as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ZTError(ZT_E_FAILED, "%s %s: cannot be read", who, path.c_str());
    if (got == 0) return ZT_OK;
    const int rc = sink(buffer.data(), static_cast<size_t>(got));
    if (rc) return rc;
  }
}

}  // namespace

int ztCopyFileChunks(const std::string& path, const char* who,
                     const std::function<int(const char*, size_t)>& sink) {
  // Opened without waiting: a named pipe or a device is refused below instead of holding the
  // caller until something writes to it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    return ZTError(ZT_E_NOTFOUND, "%s %s: no such file", who, path.c_str());
  }
  if (fd < 0) return ZTError(ZT_E_FAILED, "%s %s: cannot be opened", who, path.c_str());
  struct stat info;
  int rc = fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
               ? ZT_OK
               : ZTError(ZT_E_FAILED, "%s %s: not a file", who, path.c_str());
  // The descriptor is closed once opened, whether the check, a read or the sink failed.
  if (!rc) rc = CopyChunks(fd, path, who, sink);
  close(fd);
  return rc;
}
