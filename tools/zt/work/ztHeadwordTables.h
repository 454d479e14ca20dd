// The headword list of a work: one word per distinct headword or variant spelling, linked to
// the entries (article file numbers) that carry it; a main headword links to its variants, a
// variant refers to the main headword of its first entry.
#ifndef TOOLS_ZT_WORK_ZTHEADWORDTABLES_H_
#define TOOLS_ZT_WORK_ZTHEADWORDTABLES_H_

#include <prtypes.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/writer/ZTWordListBuilder.h"
#include "tools/writer/detail/ztWordNumbers.h"
#include "tools/zt/source/ZTSourceEntry.h"

class ztIStringSimplifier;

class ztHeadwordTables {
 public:
  // Entry number n is article file n.
  void AddEntry(const ZTSourceEntry& entry, PRUint32 number);
  // Sorts the words and the keys of the lookup tables within about so many bytes, beyond which
  // sorted runs go to temporary files in the directory written; 0, the default, in memory.
  void SetKeyBudget(size_t bytes) { m_uKeyBudget = bytes; }
  PRUint32 GetWordCount() const { return m_numbers.GetCount(); }
  // Writes the word list and its entry table into the existing directory; the configuration
  // names the tables relative to itself. Word numbers follow the byte order of the words'
  // simplified keys, then of their texts: the words of a simplified key, and of a range of keys,
  // follow each other. The simplified tables' keys are made by simplifier, which simplifierUrl
  // creates. What was
  // gathered is freed as it is written: the tables are written once.
  int Write(const std::string& directory, ztIStringSimplifier* simplifier,
            const char* simplifierUrl);

 private:
  // Pairs of numbers (a word and an entry, a main headword and a variant) grouped by their
  // first number, each group in the order its pairs came: counting, not comparing.
  typedef std::vector<std::pair<PRUint32, PRUint32>> Pairs;
  static std::vector<PRUint32> Grouped(const Pairs& pairs, PRUint32 groups,
                                       std::vector<PRUint32>* pSeconds);

  PRUint32 Word(const std::string& text);
  // Another spelling of the word main in entry number: a variant of main, which it sees.
  void AddSpelling(PRUint32 main, const std::string& spelling, PRUint32 number);
  int WriteEntries(const std::string& directory, ztIStringSimplifier* simplifier,
                   std::vector<ZTBuilderWord>* pWords, PRUint32* puLinked);
  int SortedWords(const std::string& directory, ztIStringSimplifier* simplifier,
                  std::vector<PRUint32>* pOrder, std::vector<ZTBuilderWord>* pWords);

  // What is gathered, a few numbers a word: the words' texts are in m_numbers.
  std::vector<int> m_see;   // word -> the word it sees, or -1
  Pairs m_entries;          // (word, entry number), as they came
  Pairs m_variants;         // (main word, variant), as they came, repeats included
  ztWordNumbers m_numbers;  // text <-> word number
  size_t m_uKeyBudget = 0;
};

#endif  // TOOLS_ZT_WORK_ZTHEADWORDTABLES_H_
