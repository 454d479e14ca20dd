// ztPostingRuns: the postings that outgrew their memory, written out as runs: each run holds
// the lists of the words that had entries when it was written, one after another in the order
// of the word numbers, and keeps in memory only where each of those lists ends. All runs share one
// temporary file (a ztContentSpool). A word's list is read back from each run in turn: its entries,
// concatenated in run order, continue one another as the entries of one list in memory do.
#ifndef TOOLS_WRITER_DETAIL_ZTPOSTINGRUNS_H_
#define TOOLS_WRITER_DETAIL_ZTPOSTINGRUNS_H_

#include <prtypes.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/writer/detail/ztContentSpool.h"

class ztPostingRuns {
 public:
  // The bytes of word number n's list in memory (none: a null pointer or a size of 0).
  typedef std::function<std::pair<const PRUint8*, size_t>(PRUint32 word)> ListOf;

  ztPostingRuns() = default;
  ztPostingRuns(const ztPostingRuns&) = delete;
  ztPostingRuns& operator=(const ztPostingRuns&) = delete;

  // The directory the file is made in: runs are written there once this is set.
  void SetDirectory(const std::string& directory) { m_directory = directory; }
  bool IsEnabled() const { return !m_directory.empty(); }
  // Writes the lists of the words 0 to words - 1 as a new run. ZT_E_FAILED (logged) when the
  // file cannot be made or written.
  int AddRun(PRUint32 words, const ListOf& listOf);
  size_t GetRunCount() const { return m_runs.size(); }
  // Appends the bytes of word's list in the run to *pOut. ZT_E_FAILED (logged) when they
  // cannot be read.
  int Read(size_t run, PRUint32 word, std::string* pOut) const;

 private:
  // Where the lists of the words with entries in the run end, from the run's start: memory
  // grows with the words of each run, not with all the words of the index times the runs.
  struct Run {
    PRUint64 m_uStart = 0;          // where the run begins in the file
    std::vector<PRUint32> m_words;  // ascending
    std::vector<PRUint64> m_ends;   // of the list of m_words[i]
  };

  std::string m_directory;
  ztContentSpool m_file;
  std::vector<Run> m_runs;
};

#endif  // TOOLS_WRITER_DETAIL_ZTPOSTINGRUNS_H_
