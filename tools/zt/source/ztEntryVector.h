// ztEntryVector: the entries of a source in memory given one at a time.
#ifndef TOOLS_ZT_SOURCE_ZTENTRYVECTOR_H_
#define TOOLS_ZT_SOURCE_ZTENTRYVECTOR_H_

#include <vector>

#include "tools/zt/source/ZTEntryStream.h"

class ztEntryVector : public ZTEntryStream {
 public:
  // The entries are borrowed: they must outlive the stream.
  explicit ztEntryVector(const std::vector<ZTSourceEntry>& entries) : m_entries(entries) {}

  const ZTSourceEntry* Next() override;
  int Finish() override { return 0; }
  double GetDone() const override;

 private:
  const std::vector<ZTSourceEntry>& m_entries;
  size_t m_uNext = 0;
};

#endif  // TOOLS_ZT_SOURCE_ZTENTRYVECTOR_H_
