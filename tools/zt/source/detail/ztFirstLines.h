// ztFirstLines: the line each hash (of an identifier) was first seen on, in an open-addressed
// table of 12 bytes a slot, at most three quarters full: a few dozen bytes an identifier less
// than a node-based map's (2 million identifiers took some 90 MB in one, 48 MB here).
#ifndef TOOLS_ZT_SOURCE_DETAIL_ZTFIRSTLINES_H_
#define TOOLS_ZT_SOURCE_DETAIL_ZTFIRSTLINES_H_

#include <prtypes.h>

#include <vector>

class ztFirstLines {
 public:
  // Notes hash as seen on line, and true, unless it was seen before: then false, and *puFirst
  // the line it was first seen on. A hash of 0 is taken as 1 (hashes stand for what they hash).
  bool Note(PRUint64 hash, PRUint32 line, PRUint32* puFirst);
  // Frees the table.
  void Clear();

 private:
  // The slot of hash: where it is, or the empty one where it would go.
  size_t Find(PRUint64 hash) const;
  // Doubles the table (from 1024 slots), placing every hash anew.
  void Grow();

  std::vector<PRUint64> m_hashes;  // 0: an empty slot
  std::vector<PRUint32> m_lines;
  size_t m_uCount = 0;
};

#endif  // TOOLS_ZT_SOURCE_DETAIL_ZTFIRSTLINES_H_
