/*
 * Appends each run's non-empty word lists to one spool. Per run it records the start, the
 * ascending words and each list's cumulative end, so Read finds a word by binary search and reads
 * back its slice.
 */
#include "tools/writer/detail/ztPostingRuns.h"

#include <algorithm>
#include <utility>

#include "core/ZTErrors.h"

int ztPostingRuns::AddRun(PRUint32 words, const ListOf& listOf) {
  int rc = m_file.IsOpen() ? ZT_OK : m_file.Open(m_directory);
  Run run;
  run.m_uStart = m_file.GetSize();
  PRUint64 end = 0;
  for (PRUint32 w = 0; !rc && w < words; ++w) {
    const std::pair<const PRUint8*, size_t> list = listOf(w);
    if (!list.second) continue;
    rc = m_file.Append(list.first, list.second);
    end += list.second;
    run.m_words.push_back(w);
    run.m_ends.push_back(end);
  }
  if (!rc) rc = m_file.Flush();
  if (!rc) m_runs.push_back(std::move(run));
  return rc;
}

int ztPostingRuns::Read(size_t run, PRUint32 word, std::string* pOut) const {
  const Run& r = m_runs[run];
  const auto at = std::lower_bound(r.m_words.begin(), r.m_words.end(), word);
  // A word without a list in this run adds nothing to *pOut and is not an error.
  if (at == r.m_words.end() || *at != word) return ZT_OK;
  const size_t i = static_cast<size_t>(at - r.m_words.begin());
  // Ends are cumulative: with ends 10 and 25, the second list starts at 10 and is 15 bytes long.
  const PRUint64 begin = i ? r.m_ends[i - 1] : 0;
  return m_file.Read(r.m_uStart + begin, static_cast<size_t>(r.m_ends[i] - begin), pOut);
}
