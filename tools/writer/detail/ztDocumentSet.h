// ztDocumentSet: the numbers of the documents added to an index, to refuse one added twice.
// Documents are numbered from 0 up as a rule: those numbers are kept as bits (a quarter of a
// megabyte for two million documents, where a hash set of them took some 80 MB); a number far
// beyond the documents added so far goes to a hash set, so a stray large one costs no more.
#ifndef TOOLS_WRITER_DETAIL_ZTDOCUMENTSET_H_
#define TOOLS_WRITER_DETAIL_ZTDOCUMENTSET_H_

#include <prtypes.h>

#include <unordered_set>
#include <vector>

class ztDocumentSet {
 public:
  bool Contains(PRUint32 document) const;
  // Adds the document (no effect when it is there already).
  void Add(PRUint32 document);

 private:
  std::vector<bool> m_dense;  // by number, up to a little beyond twice the documents added
  std::unordered_set<PRUint32> m_sparse;  // the others
  PRUint64 m_uCount = 0;                  // the documents added
};

#endif  // TOOLS_WRITER_DETAIL_ZTDOCUMENTSET_H_
