// ZTSourceReader: reads a source, the directory a publisher writes: "manifest.json" (the work's
// name, title, language and spelling language), "entries.jsonl" (one entry per line as a JSON
// object) and the folder "media" for the files the entries attach. docs/source-format.md
// describes the format.
//
// The entries are read by a ZTSourceStream: as a stream (Open, then the stream), or all at once
// into memory (Read). Every fault is logged with the file and the line, and reading goes on to
// report the faults of later lines; the first fault's code is returned (by Read, or by the
// stream's Finish) and the source is then not filled.
#ifndef TOOLS_ZT_SOURCE_ZTSOURCEREADER_H_
#define TOOLS_ZT_SOURCE_ZTSOURCEREADER_H_

#include <prtypes.h>

#include <string>
#include <vector>

#include "tools/zt/source/ZTSourceEntry.h"
#include "tools/zt/source/ZTSourceStream.h"

class ZTSourceReader {
 public:
  ZTSourceReader() = default;
  ZTSourceReader(const ZTSourceReader&) = delete;
  ZTSourceReader& operator=(const ZTSourceReader&) = delete;

  // Reads the manifest of the source directory into *pSource (its entries stay empty, its media
  // folder is set) and opens its entries in *pStream, which checks their media there.
  // ZT_E_NOTFOUND for a missing file, ZT_E_FAILED when one cannot be read, ZT_E_INVALID for a
  // faulty manifest.
  int Open(const std::string& directory, ZTSource* pSource, ZTSourceStream* pStream);
  // Reads the whole source directory into *pSource. The codes of Open, and ZT_E_INVALID for
  // faulty entries.
  int Read(const std::string& directory, ZTSource* pSource);

  // The manifest's text; file names it in messages.
  int ParseManifest(const std::string& text, const std::string& file, ZTSourceManifest* out);
};

#endif  // TOOLS_ZT_SOURCE_ZTSOURCEREADER_H_
