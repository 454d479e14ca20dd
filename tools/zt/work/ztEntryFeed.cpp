/*
 * Turns each entry pulled from the stream into the index parts of one article. Next checks the
 * headword, adds the entry to the headword tables under the caller's number, notes its media and
 * queues its identifier and title. It then emits an escaped heading, plus the entry's body by
 * pointer. Only the name queue is guarded by m_lock, and TakeName removes names in the order Next
 * queued them.
 */
#include "tools/zt/work/ztEntryFeed.h"

#include <cmath>

#include "core/ZTErrors.h"
#include "tools/zt/source/ztHtmlText.h"
#include "tools/zt/work/ztHeadwordTables.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

const PRUint32 kProgressStep = 10000;

// The article's title: the main headword unless the entry has one.
const std::string& Title(const ZTSourceEntry& entry) {
  // Next rejects entries without headwords before calling this, so m_headwords[0] exists here.
  return entry.m_title.empty() ? entry.m_headwords[0] : entry.m_title;
}

}  // namespace

ztEntryFeed::ztEntryFeed(ZTEntryStream* pStream, ztHeadwordTables* pHeadwords)
    : m_pStream(pStream), m_pHeadwords(pHeadwords) {}

void ztEntryFeed::NoteMedia(const ZTSourceEntry& entry) {
  if (entry.m_media.empty()) return;
  std::vector<std::string> names;
  for (const ZTSourceMedia& media : entry.m_media) {
    // The set keeps m_media in first-seen order without repeats, while each entry's own list keeps
    // every name it gives.
    if (m_mediaNoted.insert(media.m_file).second) m_media.push_back(media.m_file);
    names.push_back(media.m_file);
  }
  m_entryMedia.emplace_back(entry.m_id, std::move(names));
}

// "entries: 120000 (45 %), about 12 s left": the time left at the rate of the entries so far.
void ztEntryFeed::Report() {
  const double done = m_pStream->GetDone();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  std::string line = "entries: " + std::to_string(m_uCount);
  // The share and the estimate need 0 < done < 1; e.g. 40 % read after 20 s gives ceil(20 × 0.6 /
  // 0.4) = 30 s left.
  if (done > 0 && done < 1) {
    line += " (" + std::to_string(static_cast<int>(done * 100)) + " %), about " +
            std::to_string(static_cast<long>(std::ceil(seconds * (1 - done) / done))) + " s left";
  }
  m_progress(line);
}

bool ztEntryFeed::Next(PRUint32 number, std::vector<ZTIndexPart>* pParts) {
  const ZTSourceEntry* entry = m_pStream->Next();
  if (!entry) return false;
  if (entry->m_headwords.empty()) {
    m_iError = ZTError(ZT_E_INVALID, "[zt build] Entry %s has no headword", entry->m_id.c_str());
    return false;
  }
  m_pHeadwords->AddEntry(*entry, number);
  NoteMedia(*entry);
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_names.emplace_back(entry->m_id, Title(*entry));
  }
  // The title part (marked and indexed as a title) and the body, borrowed from the entry.
  std::string heading = "<h1>";
  ztAppendHtmlEscaped(&heading, Title(*entry));
  pParts->push_back({heading + "</h1>\n", ztTitleStructure(entry->m_iTitleLevel)});
  pParts->push_back({std::string(), kZtBodyStructure, &entry->m_html});
  // Only accepted entries are counted, and a report goes out at 10000, 20000 and so on.
  if (++m_uCount % kProgressStep == 0 && m_progress) Report();
  return true;
}

std::pair<std::string, std::string> ztEntryFeed::TakeName() {
  std::lock_guard<std::mutex> hold(m_lock);
  std::pair<std::string, std::string> name = std::move(m_names.front());
  m_names.pop_front();
  return name;
}
