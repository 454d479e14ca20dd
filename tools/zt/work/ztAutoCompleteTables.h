// ztAutoCompleteTables: the autocomplete tables of a work, written from its finished headword
// list (the tables in "headwords/", not the compiler's memory). "autocomplete/words" holds every
// headword in the order of its text folded as the headword list folds it (KEY, the lookup
// field; equal ones in the list's order), with its display text (TEXT) and its entries (ENTRIES,
// into "headwords/entries"); "autocomplete/keys" maps every
// two-byte key that a typed beginning of a headword can produce (ztAutoCompleteKey of the
// beginning lower-cased, folded as the headword list folds it, or with only its first character
// folded) to the headwords in "autocomplete/keywords" (WORDNO). The description names them for
// the autocomplete session's SetSource (docs/work-format.md).
#ifndef TOOLS_ZT_WORK_ZTAUTOCOMPLETETABLES_H_
#define TOOLS_ZT_WORK_ZTAUTOCOMPLETETABLES_H_

#include <prtypes.h>

#include <string>
#include <utility>
#include <vector>

class ztIStringSimplifier;

class ztAutoCompleteTables {
 public:
  // The description's section naming the tables, their fields, the simplifier of the lookup
  // keys (simplifierUrl) and the article titles.
  static std::string Description(const char* simplifierUrl);

  // Reads the headword list of the work in directory and writes its autocomplete tables there;
  // simplifierUrl creates the simplifier that folds the list's simplified keys.
  int Write(const std::string& directory, const char* simplifierUrl);

 private:
  int ReadHeadwords(const std::string& directory);
  // Folds every headword into m_folded.
  int FoldHeadwords(ztIStringSimplifier* folding);
  // The keys of headword w, sorted and each once.
  int KeysOf(PRUint32 w, ztIStringSimplifier* folding, std::vector<PRUint32>* keys) const;
  int WriteWords(const std::string& directory, const std::vector<PRUint32>& order) const;
  int WriteKeys(const std::string& directory,
                std::vector<std::pair<PRUint32, PRUint32>>* keyWords) const;

  std::vector<std::string> m_texts;                      // headword w's text
  std::vector<std::string> m_folded;                     // its folded text
  std::vector<std::pair<PRUint32, PRUint32>> m_entries;  // its range in "headwords/entries"
};

#endif  // TOOLS_ZT_WORK_ZTAUTOCOMPLETETABLES_H_
