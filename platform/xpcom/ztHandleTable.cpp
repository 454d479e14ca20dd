/*
 * Keeps each added object referenced under a fresh nonzero number until Remove drops it.
 */
#include "platform/xpcom/ztHandleTable.h"

PRUint32 ztHandleTable::Add(nsISupports* object) {
  while (m_uNext == 0 || m_objects.count(m_uNext)) ++m_uNext;
  m_objects[m_uNext] = object;
  return m_uNext++;
}

nsISupports* ztHandleTable::Find(PRUint32 handle) const {
  auto it = m_objects.find(handle);
  return it == m_objects.end() ? nullptr : it->second.get();
}

bool ztHandleTable::Remove(PRUint32 handle) {
  return m_objects.erase(handle) != 0;
}
