#include "tools/writer/detail/ztDocumentSet.h"

namespace {

// The bits reach this far beyond twice the documents added, so the first ones need no set.
const PRUint64 kDenseSlack = 4096;

}  // namespace

bool ztDocumentSet::Contains(PRUint32 document) const {
  if (document < m_dense.size() && m_dense[document]) return true;
  return !m_sparse.empty() && m_sparse.count(document) != 0;
}

void ztDocumentSet::Add(PRUint32 document) {
  if (Contains(document)) return;
  ++m_uCount;
  if (document >= 2 * m_uCount + kDenseSlack) {
    m_sparse.insert(document);
    return;
  }
  if (document >= m_dense.size()) m_dense.resize(static_cast<size_t>(document) + 1);
  m_dense[document] = true;
}
