// ZTFSNameIndex: the positions of the entries of one list of a directory (its subdirectories or
// its files) by the hash of their names, so that an entry is found by name without reading the
// whole list. A hash table of as many buckets as the list has entries, each bucket chaining its
// positions: 8 bytes an entry of the list, whatever the names.
//
// The index covers the list from its start: a by-name walk that reads an entry the index does
// not cover yet adds it, so that the entries are read once, in order, exactly as a walk reads
// them, and an entry that cannot be read is never passed: the index ends before it and every
// walk that goes on from there meets it again.
//
// Used by one thread at a time, like its file system.
#ifndef FRONTENDS_FS_ZTFSNAMEINDEX_H_
#define FRONTENDS_FS_ZTFSNAMEINDEX_H_

#include <prtypes.h>

#include <vector>

#include "frontends/fs/ZTFSExport.h"

class ZTFINDFEFS_API ZTFSNameIndex {
 public:
  // Lists of more than this many entries are worth an index; smaller ones are walked.
  static constexpr PRUint32 kMinEntries = 32;

  // An index of a list of count entries (count > 0), covering none of them yet.
  explicit ZTFSNameIndex(PRUint32 count);

  // The hash of length bytes of name, as the index keeps it.
  static PRUint32 Hash(const char* name, PRUint32 length);

  // The entries covered, the positions 0 to Covered() - 1 of the list.
  PRUint32 Covered() const { return static_cast<PRUint32>(m_next.size()); }
  // Covers the next position of the list, whose name has the hash given; nothing once the
  // whole list is covered.
  void Add(PRUint32 hash);
  // The positions covered that may hold a name of the hash given, in list order (cleared
  // first): those of its bucket, which holds every name of that hash and a few others.
  void Candidates(PRUint32 hash, std::vector<PRUint32>* positions) const;

 private:
  static constexpr PRUint32 kNone = 0xffffffffu;

  // The bucket of a hash.
  PRUint32 Bucket(PRUint32 hash) const;

  // By bucket: the position added last to it, or kNone.
  std::vector<PRUint32> m_heads;
  // By position: the position added before it to its bucket, or kNone.
  std::vector<PRUint32> m_next;
};

#endif  // FRONTENDS_FS_ZTFSNAMEINDEX_H_
