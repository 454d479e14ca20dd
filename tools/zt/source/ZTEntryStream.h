// ZTEntryStream: the entries of a source one at a time, as the compiler takes them: from a
// source directory read as it goes (ZTSourceStream), or from entries already in memory
// (ztEntryVector), such as an importer's.
#ifndef TOOLS_ZT_SOURCE_ZTENTRYSTREAM_H_
#define TOOLS_ZT_SOURCE_ZTENTRYSTREAM_H_

#include "tools/zt/source/ZTSourceEntry.h"

class ZTEntryStream {
 public:
  virtual ~ZTEntryStream() = default;
  // The next entry, valid until the next call; null after the last one.
  virtual const ZTSourceEntry* Next() = 0;
  // After the last entry: ZT_OK, or the code of the first fault met (each logged as it was met;
  // a faulty entry is not given).
  virtual int Finish() = 0;
  // How much of the source was given, from 0 to 1.
  virtual double GetDone() const = 0;
};

#endif  // TOOLS_ZT_SOURCE_ZTENTRYSTREAM_H_
