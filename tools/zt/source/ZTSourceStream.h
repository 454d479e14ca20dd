// ZTSourceStream: the entries of a source's "entries.jsonl" (docs/source-format.md) read one line
// at a time, from the file (in blocks of 1 MiB) or from a text in memory. Besides the line being
// read, memory holds what checking the whole source needs: the hash of each identifier with its
// line, the hash of each headword, and the cross-references until the end.
//
// Every fault is logged with the file and the line (the first ZT_SOURCE_MAX_FAULTS of them) and
// its entry is skipped: bad JSON, wrong types, unknown keys, entries without headwords or
// article, identifiers used twice, media files that are missing; Finish refuses the
// cross-references naming no headword and returns the first fault's code.
#ifndef TOOLS_ZT_SOURCE_ZTSOURCESTREAM_H_
#define TOOLS_ZT_SOURCE_ZTSOURCESTREAM_H_

#include <prtypes.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/zt/source/ZTEntryStream.h"
#include "tools/zt/source/detail/ztFirstLines.h"

constexpr PRUint32 ZT_SOURCE_MAX_FAULTS = 20;

class ZTSourceStream : public ZTEntryStream {
 public:
  ZTSourceStream() = default;
  ~ZTSourceStream() override;
  ZTSourceStream(const ZTSourceStream&) = delete;
  ZTSourceStream& operator=(const ZTSourceStream&) = delete;

  // Reads the file at path. ZT_E_NOTFOUND (logged) when it does not exist, ZT_E_FAILED when it
  // cannot be opened.
  int OpenFile(const std::string& path);
  // Reads text; file names it in messages.
  void OpenText(const std::string& text, const std::string& file);
  // Refuses the entries whose media are not files in directory; media are not checked unless
  // it is set.
  void SetMediaDirectory(const std::string& directory) { m_mediaDir = directory; }

  const ZTSourceEntry* Next() override;
  int Finish() override;
  double GetDone() const override;

 private:
  struct Reference {
    size_t m_uHash;  // of the headword named
    PRUint32 m_uLine;
    std::string m_name;
  };

  // The next line, without its line feed; false after the last (or when reading failed).
  bool NextLine(std::string_view* pLine);
  // Parses the line into m_entry and checks it; false after a fault.
  bool Accept(std::string_view line);
  bool CheckMedia();
  // Logs "FILE line N: what" (the first ZT_SOURCE_MAX_FAULTS times) and keeps the first code.
  void Fault(int code, PRUint32 line, const std::string& what);

  std::string m_file;
  std::string m_mediaDir;
  int m_fd = -1;  // -1: the text is all in m_buffer
  PRUint64 m_uSize = 0;
  PRUint64 m_uConsumed = 0;  // bytes of the lines given
  std::string m_buffer;      // read, from m_uPos on not yet given
  size_t m_uPos = 0;
  bool m_bEnd = false;  // nothing more to read into m_buffer
  PRUint32 m_uLine = 0;
  ZTSourceEntry m_entry;
  ztFirstLines m_ids;               // hash of an identifier -> its first line
  std::vector<size_t> m_headwords;  // hashes
  std::vector<Reference> m_references;
  PRUint32 m_uFaults = 0;
  int m_iFirstCode = 0;
};

#endif  // TOOLS_ZT_SOURCE_ZTSOURCESTREAM_H_
