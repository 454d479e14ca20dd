#include "tools/writer/detail/ztKeyRuns.h"

#include <algorithm>
#include <queue>

#include "core/ZTErrors.h"
#include "tools/writer/detail/ztSpoolReader.h"
#include "tools/writer/detail/ztTextOrder.h"

namespace {

// What a key held takes besides its bytes: the pair, and the allocator's due for the bytes.
const size_t kKeyOverhead = sizeof(std::pair<std::string, PRUint32>) + 16;

// One sorted source of the merge: a run read back from the spool, or the keys held.
struct Source {
  std::unique_ptr<ztSpoolReader> m_reader;  // null: the keys held
  size_t m_uNext = 0;                       // the keys held: the next one
  std::string m_key;
  PRUint32 m_uNumber = 0;
};

}  // namespace

int ztKeyRuns::Add(std::string key, PRUint32 number) {
  m_uBytes += key.size() + kKeyOverhead;
  m_keys.emplace_back(std::move(key), number);
  ++m_uCount;
  if (m_uBudget && m_uBytes > m_uBudget && !m_iError) m_iError = WriteRun();
  return m_iError;
}

// Sorted by key, equal keys in the order they came (sorting their places).
void ztKeyRuns::SortHeld() {
  std::vector<PRUint32> order(m_keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<PRUint32>(i);
  ztSortByText(&order, [this](PRUint32 i) -> const std::string& { return m_keys[i].first; });
  Keys sorted(m_keys.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = std::move(m_keys[order[i]]);
  m_keys.swap(sorted);
}

int ztKeyRuns::WriteRun() {
  if (!m_spool) {
    m_spool = std::make_unique<ztContentSpool>();
    const int rc = m_spool->Open(m_dir);
    if (rc) return rc;
  }
  SortHeld();
  const PRUint64 begin = m_spool->GetSize();
  int rc = ZT_OK;
  for (size_t i = 0; !rc && i < m_keys.size(); ++i) {
    const PRUint32 length = static_cast<PRUint32>(m_keys[i].first.size());
    rc = m_spool->Append(&length, sizeof length);
    if (!rc) rc = m_spool->Append(m_keys[i].first.data(), length);
    if (!rc) rc = m_spool->Append(&m_keys[i].second, sizeof m_keys[i].second);
  }
  m_runs.emplace_back(begin, m_spool->GetSize());
  Keys().swap(m_keys);
  m_uBytes = 0;
  return rc;
}

int ztKeyRuns::Merge(const std::function<int(const std::string&, PRUint32)>& sink) {
  if (m_iError) return m_iError;
  SortHeld();
  if (m_spool) {
    const int rc = m_spool->Flush();
    if (rc) return rc;
  }
  // The runs in the order they were written, then the keys held: a tie goes to the earlier.
  std::vector<Source> sources(m_runs.size() + 1);
  for (size_t s = 0; s < m_runs.size(); ++s) {
    sources[s].m_reader =
        std::make_unique<ztSpoolReader>(m_spool.get(), m_runs[s].first, m_runs[s].second);
  }
  // The next key of a source into it; *pHas clear at its end.
  const auto advance = [this](Source& source, bool* pHas) -> int {
    *pHas = source.m_reader ? !source.m_reader->AtEnd() : source.m_uNext < m_keys.size();
    if (!*pHas) return ZT_OK;
    if (!source.m_reader) {
      source.m_key = std::move(m_keys[source.m_uNext].first);
      source.m_uNumber = m_keys[source.m_uNext++].second;
      return ZT_OK;
    }
    const int rc = source.m_reader->ReadText(&source.m_key);
    return rc ? rc : source.m_reader->ReadNumber(&source.m_uNumber);
  };
  const auto later = [&sources](size_t a, size_t b) {
    const int order = sources[a].m_key.compare(sources[b].m_key);
    return order != 0 ? order > 0 : a > b;
  };
  std::priority_queue<size_t, std::vector<size_t>, decltype(later)> heap(later);
  int rc = ZT_OK;
  bool has = false;
  for (size_t s = 0; s < sources.size() && !rc; ++s) {
    rc = advance(sources[s], &has);
    if (!rc && has) heap.push(s);
  }
  while (!rc && !heap.empty()) {
    const size_t s = heap.top();
    heap.pop();
    rc = sink(sources[s].m_key, sources[s].m_uNumber);
    if (!rc) rc = advance(sources[s], &has);
    if (!rc && has) heap.push(s);
  }
  Keys().swap(m_keys);
  return rc;
}
