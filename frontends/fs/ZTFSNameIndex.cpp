/*
 * Indexes a directory list's entry names by hash, chaining entry positions per bucket so a look-up
 * tries only entries whose hash lands in the same bucket. Positions are added in list order; each
 * bucket's head holds the latest, and m_next links each position to the one added before it.
 */
#include "frontends/fs/ZTFSNameIndex.h"

#include <algorithm>

ZTFSNameIndex::ZTFSNameIndex(PRUint32 count) : m_heads(count, kNone) {
  m_next.reserve(count);
}

PRUint32 ZTFSNameIndex::Hash(const char* name, PRUint32 length) {
  // FNV-1a, 32 bits.
  PRUint32 hash = 2166136261u;
  for (PRUint32 i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(name[i]);
    hash *= 16777619u;
  }
  return hash;
}

// For 8 buckets, hash 0x80000000 gives (0x80000000 * 8) >> 32 = 4.
PRUint32 ZTFSNameIndex::Bucket(PRUint32 hash) const {
  // The hash scaled to the number of buckets: no division.
  return static_cast<PRUint32>((PRUint64{hash} * m_heads.size()) >> 32);
}

void ZTFSNameIndex::Add(PRUint32 hash) {
  // Once as many positions are held as the count given at construction, further adds are ignored.
  if (m_next.size() == m_heads.size()) return;
  PRUint32& head = m_heads[Bucket(hash)];
  m_next.push_back(head);
  head = static_cast<PRUint32>(m_next.size() - 1);
}

void ZTFSNameIndex::Candidates(PRUint32 hash, std::vector<PRUint32>* positions) const {
  positions->clear();
  for (PRUint32 p = m_heads[Bucket(hash)]; p != kNone; p = m_next[p]) {
    positions->push_back(p);
  }
  // Chains run newest first; reversing gives the positions in list order, so the first match found
  // is the first in the list.
  std::reverse(positions->begin(), positions->end());
}
