/*
 * Records, for each 64-bit hash, the line it was first seen on, in two parallel vectors probed
 * linearly from a mixed start slot. Note makes room before each lookup, Grow rehashes every entry
 * into a table twice as large, and Clear releases both vectors.
 */
#include "tools/zt/source/detail/ztFirstLines.h"

namespace {

const size_t kFirstSlots = 1024;

}  // namespace

size_t ztFirstLines::Find(PRUint64 hash) const {
  const size_t mask = m_hashes.size() - 1;
  size_t i = static_cast<size_t>(hash ^ (hash >> 29)) & mask;
  while (m_hashes[i] != 0 && m_hashes[i] != hash) i = (i + 1) & mask;
  return i;
}

void ztFirstLines::Grow() {
  std::vector<PRUint64> hashes(m_hashes.empty() ? kFirstSlots : 2 * m_hashes.size(), 0);
  std::vector<PRUint32> lines(hashes.size(), 0);
  hashes.swap(m_hashes);
  lines.swap(m_lines);
  for (size_t i = 0; i < hashes.size(); ++i) {
    if (hashes[i] == 0) continue;
    const size_t slot = Find(hashes[i]);
    m_hashes[slot] = hashes[i];
    m_lines[slot] = lines[i];
  }
}

bool ztFirstLines::Note(PRUint64 hash, PRUint32 line, PRUint32* puFirst) {
  if (hash == 0) hash = 1;
  // The first call finds 0 slots and grows to 1024; with 1024 slots, a call made while 768 hashes
  // are held doubles the table, since 4 × 769 > 3 × 1024.
  if (4 * (m_uCount + 1) > 3 * m_hashes.size()) Grow();
  const size_t slot = Find(hash);
  if (m_hashes[slot] == hash) {
    *puFirst = m_lines[slot];
    return false;
  }
  m_hashes[slot] = hash;
  m_lines[slot] = line;
  ++m_uCount;
  return true;
}

void ztFirstLines::Clear() {
  std::vector<PRUint64>().swap(m_hashes);
  std::vector<PRUint32>().swap(m_lines);
  m_uCount = 0;
}
