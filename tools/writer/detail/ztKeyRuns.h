// ztKeyRuns: keys, each with a number, sorted by their bytes within a memory budget: beyond it,
// the keys held are sorted and written as a run into a temporary file (removed from its
// directory at once), and the runs are merged, streaming, with the keys still held.
#ifndef TOOLS_WRITER_DETAIL_ZTKEYRUNS_H_
#define TOOLS_WRITER_DETAIL_ZTKEYRUNS_H_

#include <prtypes.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/writer/detail/ztContentSpool.h"

class ztKeyRuns {
 public:
  // The keys held take at most about budget bytes (0: no bound); the runs go into directory.
  ztKeyRuns(size_t budget, const std::string& directory) : m_uBudget(budget), m_dir(directory) {}
  ztKeyRuns(const ztKeyRuns&) = delete;
  ztKeyRuns& operator=(const ztKeyRuns&) = delete;

  // The first failure to write a run is this call's, and Merge's.
  int Add(std::string key, PRUint32 number);
  PRUint64 GetCount() const { return m_uCount; }
  // Hands every key with its number to sink, sorted by the keys' bytes, equal keys in the order
  // they were added; the first failure (sink's, or of reading the runs) ends it with its code.
  // The keys are given up: Merge is called once.
  int Merge(const std::function<int(const std::string&, PRUint32)>& sink);
  // How many runs went to disk.
  size_t GetRunCount() const { return m_runs.size(); }

 private:
  typedef std::vector<std::pair<std::string, PRUint32>> Keys;
  void SortHeld();
  int WriteRun();

  size_t m_uBudget;
  std::string m_dir;
  Keys m_keys;
  size_t m_uBytes = 0;  // what m_keys takes, about
  PRUint64 m_uCount = 0;
  std::unique_ptr<ztContentSpool> m_spool;
  std::vector<std::pair<PRUint64, PRUint64>> m_runs;  // [begin, end) in the spool
  int m_iError = 0;
};

#endif  // TOOLS_WRITER_DETAIL_ZTKEYRUNS_H_
