#include "tools/writer/detail/ztPostingRuns.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "core/ZTErrors.h"

namespace {

const char kWho[] = "ztPostingRuns";
// Lists are gathered into writes of about this many bytes.
const size_t kWriteBlock = 1 << 20;

}  // namespace

ztPostingRuns::~ztPostingRuns() {
  if (m_fd >= 0) close(m_fd);
}

int ztPostingRuns::Open() {
  if (m_fd >= 0) return ZT_OK;
  std::string path = m_directory + "/postings-XXXXXX";
  m_fd = mkostemp(&path[0], O_CLOEXEC);
  if (m_fd < 0) {
    return ZTError(ZT_E_FAILED, "[%s] Could not create a file of runs in %s", kWho,
                   m_directory.c_str());
  }
  unlink(path.c_str());
  return ZT_OK;
}

int ztPostingRuns::Flush(std::string* pBuffer) {
  for (size_t done = 0; done < pBuffer->size();) {
    const ssize_t wrote = write(m_fd, pBuffer->data() + done, pBuffer->size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      return ZTError(ZT_E_FAILED, "[%s] Could not write a run of postings in %s", kWho,
                     m_directory.c_str());
    }
    done += static_cast<size_t>(wrote);
  }
  m_uSize += pBuffer->size();
  pBuffer->clear();
  return ZT_OK;
}

int ztPostingRuns::AddRun(PRUint32 words, const ListOf& listOf) {
  int rc = Open();
  Run run;
  run.m_uStart = m_uSize;
  run.m_ends.reserve(words);
  std::string buffer;
  PRUint64 end = 0;
  for (PRUint32 w = 0; !rc && w < words; ++w) {
    const std::pair<const PRUint8*, size_t> list = listOf(w);
    if (list.second) buffer.append(reinterpret_cast<const char*>(list.first), list.second);
    end += list.second;
    run.m_ends.push_back(end);
    if (buffer.size() >= kWriteBlock) rc = Flush(&buffer);
  }
  if (!rc) rc = Flush(&buffer);
  if (!rc) m_runs.push_back(std::move(run));
  return rc;
}

int ztPostingRuns::Read(size_t run, PRUint32 word, std::string* pOut) const {
  const Run& r = m_runs[run];
  if (word >= r.m_ends.size()) return ZT_OK;
  const PRUint64 begin = word ? r.m_ends[word - 1] : 0, size = r.m_ends[word] - begin;
  const size_t had = pOut->size();
  pOut->resize(had + size);
  for (PRUint64 done = 0; done < size;) {
    const ssize_t got = pread(m_fd, &(*pOut)[had + done], size - done,
                              static_cast<off_t>(r.m_uStart + begin + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      return ZTError(ZT_E_FAILED, "[%s] Could not read a run of postings back from %s", kWho,
                     m_directory.c_str());
    }
    done += static_cast<PRUint64>(got);
  }
  return ZT_OK;
}
