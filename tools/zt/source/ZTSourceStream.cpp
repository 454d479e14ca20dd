/*
 * Feeds the entries of entries.jsonl one line at a time. NextLine cuts lines out of a buffer
 * refilled from the file. Next skips blank lines and passes each other line to Accept, which
 * parses and checks it into m_entry. Accepted entries leave the hashes of their identifier and
 * headwords, and their cross-references, which Finish checks once every line is read, since a
 * reference may name a later entry.
 */
#include "tools/zt/source/ZTSourceStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "core/ZTErrors.h"
#include "tools/zt/source/detail/ztJsonSyntax.h"
#include "tools/zt/source/detail/ztSourceFields.h"
#include "tools/zt/source/ztFileBytes.h"

namespace {

constexpr const char* kWho = "[ZTSourceReader::Read]";
constexpr const char* kBom = "\xEF\xBB\xBF";
const size_t kReadBlock = 1 << 20;

size_t Hash(const std::string& text) {
  return std::hash<std::string>()(text);
}

}  // namespace

ZTSourceStream::~ZTSourceStream() {
  if (m_fd >= 0) close(m_fd);
}

int ZTSourceStream::OpenFile(const std::string& path) {
  m_file = path;
  m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (m_fd < 0 || fstat(m_fd, &info) != 0) {
    const bool missing = errno == ENOENT;
    return ZTError(missing ? ZT_E_NOTFOUND : ZT_E_FAILED, "%s %s: %s", kWho, path.c_str(),
                   missing ? "no such file" : "cannot be read");
  }
  m_uSize = static_cast<PRUint64>(info.st_size);
  return ZT_OK;
}

void ZTSourceStream::OpenText(const std::string& text, const std::string& file) {
  m_file = file;
  m_buffer = text;
  m_uSize = text.size();
  m_bEnd = true;
}

void ZTSourceStream::Fault(int code, PRUint32 line, const std::string& what) {
  // m_iFirstCode stays 0 until the first fault, and later codes never replace it. With
  // ZT_SOURCE_MAX_FAULTS at 20, faults 1 to 20 are logged, the 21st logs one notice instead, and
  // later ones are only counted.
  if (!m_iFirstCode) m_iFirstCode = code;
  ++m_uFaults;
  if (m_uFaults <= ZT_SOURCE_MAX_FAULTS) {
    ZTError(code, "%s %s line %u: %s", kWho, m_file.c_str(), line, what.c_str());
  } else if (m_uFaults == ZT_SOURCE_MAX_FAULTS + 1) {
    ZTError(code, "%s %s: further faults not shown", kWho, m_file.c_str());
  }
}

bool ZTSourceStream::NextLine(std::string_view* pLine) {
  for (;;) {
    const size_t end = m_buffer.find('\n', m_uPos);
    if (end != std::string::npos || (m_bEnd && m_uPos < m_buffer.size())) {
      const size_t stop = end == std::string::npos ? m_buffer.size() : end;
      *pLine = std::string_view(m_buffer).substr(m_uPos, stop - m_uPos);
      // The line feed is counted even for a last line without one, so m_uConsumed can exceed
      // m_uSize by one; GetDone clamps it.
      m_uConsumed += stop + 1 - m_uPos;
      m_uPos = stop + 1;
      return true;
    }
    if (m_bEnd) return false;
    // No full line is left, so the given part is dropped and up to 1 MiB more is appended; a line
    // longer than a block takes several rounds.
    m_buffer.erase(0, m_uPos);
    m_uPos = 0;
    const size_t had = m_buffer.size();
    m_buffer.resize(had + kReadBlock);
    const ssize_t got = read(m_fd, &m_buffer[had], kReadBlock);
    m_buffer.resize(had + static_cast<size_t>(std::max<ssize_t>(got, 0)));
    // An interrupted read is retried. Any other error is logged against the next line and, like
    // end of file (got 0), ends the lines.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fault(ZT_E_FAILED, m_uLine + 1, "the file cannot be read");
    m_bEnd = got <= 0;
  }
}

bool ZTSourceStream::CheckMedia() {
  bool ok = true;
  for (const ZTSourceMedia& media : m_entry.m_media) {
    // Every missing file is reported, not just the first.
    if (!m_mediaDir.empty() && !ztFileExists(m_mediaDir + "/" + media.m_file)) {
      Fault(ZT_E_INVALID, m_uLine, "media file '" + media.m_file + "' is not in " + m_mediaDir);
      ok = false;
    }
  }
  return ok;
}

bool ZTSourceStream::Accept(std::string_view line) {
  nlohmann::json value;
  std::string error;
  m_entry = ZTSourceEntry();
  if (!ztParseJson(line.data(), line.data() + line.size(), true, &value, &error) ||
      !ztParseSourceEntry(value, &m_entry, &error)) {
    Fault(ZT_E_INVALID, m_uLine, error);
    return false;
  }
  PRUint32 first = 0;
  // Note gives the line that first used this identifier's hash, for the message.
  if (!m_ids.Note(Hash(m_entry.m_id), m_uLine, &first)) {
    Fault(ZT_E_INVALID, m_uLine,
          "the id '" + m_entry.m_id + "' is used on line " + std::to_string(first));
    return false;
  }
  if (!CheckMedia()) return false;
  // Only entries that pass every check record headwords, so a headword of a refused entry never
  // satisfies a reference.
  for (const std::string& headword : m_entry.m_headwords) m_headwords.push_back(Hash(headword));
  for (const std::string& see : m_entry.m_see) m_references.push_back({Hash(see), m_uLine, see});
  return true;
}

const ZTSourceEntry* ZTSourceStream::Next() {
  std::string_view line;
  while (NextLine(&line)) {
    ++m_uLine;
    // The byte order mark is dropped from the first line only. Blank lines are skipped but still
    // counted, so messages keep the file's line numbers.
    if (m_uLine == 1 && line.compare(0, 3, kBom) == 0) line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;  // a blank line
    if (Accept(line)) return &m_entry;
  }
  return nullptr;
}

int ZTSourceStream::Finish() {
  // Sorting once lets each reference be found by binary search.
  std::sort(m_headwords.begin(), m_headwords.end());
  for (const Reference& reference : m_references) {
    if (!std::binary_search(m_headwords.begin(), m_headwords.end(), reference.m_uHash)) {
      Fault(ZT_E_INVALID, reference.m_uLine,
            "'see' names '" + reference.m_name + "', which is no entry's headword");
    }
  }
  // What the checks kept is no longer needed: a compile goes on writing after this.
  m_ids.Clear();
  std::vector<size_t>().swap(m_headwords);
  std::vector<Reference>().swap(m_references);
  return m_iFirstCode;
}

double ZTSourceStream::GetDone() const {
  // An empty file counts as fully read.
  return m_uSize ? static_cast<double>(std::min(m_uConsumed, m_uSize)) / m_uSize : 1.0;
}
