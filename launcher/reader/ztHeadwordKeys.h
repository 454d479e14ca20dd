// The headword list as the reader window shows it: one row per key of the list's accent- and
// case-insensitive lookup table, in the keys' order, so the spellings of a word that differ
// only in case or accents ("creme", "crème") are one row. A row is the key's record number.
#ifndef LAUNCHER_READER_ZTHEADWORDKEYS_H_
#define LAUNCHER_READER_ZTHEADWORDKEYS_H_

#include <prtypes.h>

#include <string>
#include <vector>

class ZTCursor;
class ZTIField;
class ZTIRecordSet;
class ZTWordList;
class ztIStringSimplifier;

class ztHeadwordKeys {
 public:
  ztHeadwordKeys() = default;
  ztHeadwordKeys(const ztHeadwordKeys&) = delete;
  ztHeadwordKeys& operator=(const ztHeadwordKeys&) = delete;
  ~ztHeadwordKeys();

  // Takes the key table and the simplifier of list.
  int Open(ZTWordList* list);
  // The first row whose key begins with word, or the row it would come before (the number of
  // rows when none follows), and how many rows begin with it.
  int Position(const std::string& word, PRUint32* puRow, PRUint32* puCount);
  // The rows of words (word-table records), ascending, each once.
  int RowsOf(ZTCursor* words, std::vector<PRUint32>* pRows);

 private:
  int First(const std::string& key, PRUint32* puRow);
  // Reads, once, the row of every word: the keys' links lead to the lookup table's records,
  // which name their words.
  int MapWords();

  ZTWordList* m_pList = nullptr;
  ZTIRecordSet* m_pKeys = nullptr;
  ztIStringSimplifier* m_pSimplifier = nullptr;
  std::vector<PRUint32> m_rowOfWord;
};

#endif  // LAUNCHER_READER_ZTHEADWORDKEYS_H_
