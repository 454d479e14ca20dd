/*
 * Hands out the borrowed entries in order; progress is the fraction handed out, or 1.0 when there
 * are none.
 */
#include "tools/zt/source/ztEntryVector.h"

const ZTSourceEntry* ztEntryVector::Next() {
  return m_uNext < m_entries.size() ? &m_entries[m_uNext++] : nullptr;
}

double ztEntryVector::GetDone() const {
  return m_entries.empty() ? 1.0 : static_cast<double>(m_uNext) / m_entries.size();
}
