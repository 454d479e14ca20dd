// ZTWorkCompiler: compiles the entries of a source into a work directory through the table
// writer: the headword list (exact, reverse and simplified tables, variant and cross-reference
// links, each word linked to its entries), the articles with every word marked, their
// full-text index, the file system of articles, and the work's description. The work is
// written into a staging directory beside the target and renamed into place only when
// everything succeeded. The entries come one at a time (ZTEntryStream); the marked articles, and
// the postings beyond the memory budget, wait in temporary files in the staging directory.
#ifndef TOOLS_ZT_WORK_ZTWORKCOMPILER_H_
#define TOOLS_ZT_WORK_ZTWORKCOMPILER_H_

#include <prtypes.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "tools/zt/source/ZTEntryStream.h"
#include "tools/zt/source/ZTSourceEntry.h"

struct ZTCompileSummary {
  PRUint32 m_uEntries = 0;
  PRUint32 m_uHeadwords = 0;     // distinct headword and variant spellings
  PRUint64 m_uWordsIndexed = 0;  // marked words of all articles
  PRUint64 m_uBytes = 0;         // size of the work on disk
  double m_dSeconds = 0;
};

class ZTWorkCompiler {
 public:
  // The simplifier of the accent- and case-insensitive tables, unless the work names another.
  static const char* const kDefaultSimplifier;

  // The memory the compiler's largest tables keep within unless told otherwise: 1 GiB.
  static const PRUint64 kDefaultMemory = 1ull << 30;
  // Keeps the full-text index's postings, the largest of the tables, within a share of bytes
  // (see docs/work-format.md) by writing them as runs into a temporary file beside the work
  // and merging them into its tables. The work written is the same, byte for byte, whatever
  // the budget.
  void SetMemoryBudget(PRUint64 bytes) { m_uMemory = bytes; }

  // Receives a line of progress: while the entries are read and indexed, every so many of them,
  // with the share read and the time left ("entries: 120000 (23 %), about 35 s left"); then
  // "entries indexed: N; writing, about S s left" and a line as each part of the work is written
  // ("headword list written, about S s left"), the time left estimated from the indexing's; then
  // "headwords, articles and index written". The lines of the writing come from two threads,
  // one at a time.
  void SetProgress(std::function<void(const std::string&)> progress) { m_progress = progress; }

  // Compiles source into the directory out, which must not exist. ZT_E_INVALID for an invalid
  // source, ZT_E_EXISTS when out exists, else the writer's or the file system's code; nothing is
  // left behind on failure.
  int Compile(const ZTSource& source, const std::string& out, ZTCompileSummary* pSummary);
  // The same on the entries of pEntries, read as they come: source gives the manifest and the
  // media folder (its entries are not read). A fault of the stream (its Finish) fails the
  // compile with its code.
  int Compile(const ZTSource& source, ZTEntryStream* pEntries, const std::string& out,
              ZTCompileSummary* pSummary);

 private:
  int CompileInto(const ZTSource& source, ZTEntryStream* pEntries, const std::string& staging,
                  ZTCompileSummary* pSummary);
  void Progress(const std::string& line) const;
  // A part of the writing is done: its line, with the time the writing should still take.
  void Written(const std::string& part) const;

  std::function<void(const std::string&)> m_progress;
  mutable std::mutex m_progressLock;
  std::chrono::steady_clock::time_point m_writingStart;
  double m_dWritingSeconds = 0;  // the time the writing should take
  PRUint64 m_uMemory = kDefaultMemory;
};

#endif  // TOOLS_ZT_WORK_ZTWORKCOMPILER_H_
