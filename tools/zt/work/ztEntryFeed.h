// ztEntryFeed: hands the entries of a stream to the full-text index one after another, on the
// index's cutting thread: each entry's headwords go to the headword list, its title and article
// to the index, and its identifier and title wait, in order, for its marked article, which the
// indexing thread takes with TakeName; the media files the entries name are noted, each once, and
// the names each entry gives.
// Only the entry being cut and the names of the entries cut ahead are in memory.
#ifndef TOOLS_ZT_WORK_ZTENTRYFEED_H_
#define TOOLS_ZT_WORK_ZTENTRYFEED_H_

#include <prtypes.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tools/writer/ZTIndexBuilder.h"
#include "tools/zt/source/ZTEntryStream.h"

class ztHeadwordTables;

class ztEntryFeed {
 public:
  // Neither is owned.
  ztEntryFeed(ZTEntryStream* pStream, ztHeadwordTables* pHeadwords);
  ztEntryFeed(const ztEntryFeed&) = delete;
  ztEntryFeed& operator=(const ztEntryFeed&) = delete;

  // Receives a line of progress every so many entries: the entries done, the share of the
  // source read and the time this phase should still take.
  void SetProgress(std::function<void(const std::string&)> progress) { m_progress = progress; }
  // ZTIndexBuilder::NextParts: the parts of entry number, the next one (its article borrowed
  // until the next call). False after the last entry, or at an entry without headword.
  bool Next(PRUint32 number, std::vector<ZTIndexPart>* pParts);
  // The identifier and the title of the oldest entry whose name was not yet taken.
  std::pair<std::string, std::string> TakeName();
  // ZT_E_INVALID (logged) when an entry had no headword.
  int GetError() const { return m_iError; }
  PRUint32 GetCount() const { return m_uCount; }
  // The media files named, in the order they first came.
  const std::vector<std::string>& GetMedia() const { return m_media; }
  // The identifier of each entry that names media files, and their names.
  const std::vector<std::pair<std::string, std::vector<std::string>>>& GetEntryMedia() const {
    return m_entryMedia;
  }

 private:
  void NoteMedia(const ZTSourceEntry& entry);
  void Report();

  ZTEntryStream* m_pStream;
  ztHeadwordTables* m_pHeadwords;
  std::function<void(const std::string&)> m_progress;
  const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  std::mutex m_lock;  // of m_names
  std::deque<std::pair<std::string, std::string>> m_names;
  std::vector<std::string> m_media;
  std::unordered_set<std::string> m_mediaNoted;
  std::vector<std::pair<std::string, std::vector<std::string>>> m_entryMedia;
  PRUint32 m_uCount = 0;
  int m_iError = 0;
};

#endif  // TOOLS_ZT_WORK_ZTENTRYFEED_H_
