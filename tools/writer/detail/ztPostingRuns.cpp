#include "tools/writer/detail/ztPostingRuns.h"

#include <utility>

#include "core/ZTErrors.h"

int ztPostingRuns::AddRun(PRUint32 words, const ListOf& listOf) {
  int rc = m_file.IsOpen() ? ZT_OK : m_file.Open(m_directory);
  Run run;
  run.m_uStart = m_file.GetSize();
  run.m_ends.reserve(words);
  PRUint64 end = 0;
  for (PRUint32 w = 0; !rc && w < words; ++w) {
    const std::pair<const PRUint8*, size_t> list = listOf(w);
    if (list.second) rc = m_file.Append(list.first, list.second);
    end += list.second;
    run.m_ends.push_back(end);
  }
  if (!rc) rc = m_file.Flush();
  if (!rc) m_runs.push_back(std::move(run));
  return rc;
}

int ztPostingRuns::Read(size_t run, PRUint32 word, std::string* pOut) const {
  const Run& r = m_runs[run];
  if (word >= r.m_ends.size()) return ZT_OK;
  const PRUint64 begin = word ? r.m_ends[word - 1] : 0;
  return m_file.Read(r.m_uStart + begin, static_cast<size_t>(r.m_ends[word] - begin), pOut);
}
