// ztAutoComplete: suggestions for a typed headword from a chain of record sets reached through
// the record-set components. Each look-up lists the paths from the level-0 record of the
// text's key down to the last configured level (stopping at kMaxSuggestions). When level 1 has
// a text lookup field in the order of its records, the list begins at the key's first level-1
// record not below the typed text (simplified by the session's simplifier, else lower-cased), so
// that a key shared by thousands of headwords still lists those that begin as typed.
// Consecutive look-ups with the same key reuse the previous list when it holds every path from
// the new beginning on.
#ifndef SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETE_H_
#define SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETE_H_

#include <memory>
#include <string>

#include "bridge/interfaces/ztIXAutoComplete.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"
#include "services/ztautocomplete/ztAutoCompleteLevel.h"
#include "services/ztautocomplete/ztLowerCaser.h"

class ztAutoComplete final : public ztSupports<ztIXAutoComplete> {
 public:
  static const PRUint32 kLevels = 5;
  // The most suggestions a list holds: the reader never shows more.
  static const PRUint32 kMaxSuggestions = 300;

  NS_DECL_NSIAUTOCOMPLETESESSION
  NS_DECL_ZTIXAUTOCOMPLETE
  nsresult InitComponent();

 private:
  ~ztAutoComplete() override = default;

  // Whether candidate preselects for the search text s.
  nsresult Matches(const ztUTF16String& candidate, const ztUTF16String& s, bool* match);
  // A new results object holding the previous list, its default recomputed for s.
  nsresult ReuseList(nsIAutoCompleteResults* previous, const ztUTF16String& s,
                     nsIAutoCompleteResults** results);
  // The level-1 record at which the lower-cased typed text falls: the first whose lookup key is
  // not below its simplified form (past the last record: PR_UINT32_MAX); 0 when level 1 has no
  // lookup field.
  nsresult StartOf(const ztUTF16String& lower, PRUint32* start);
  // A new list for key and s, from the level-1 record start on.
  nsresult ComputeList(PRUint32 key, PRUint32 start, const ztUTF16String& s,
                       nsIAutoCompleteResults** results);
  nsresult Walk(const ztUTF16String& s, nsISupportsArray* items);
  // Appends the suggestion ending at level depth with the leaf record leaf.
  nsresult Emit(PRUint32 depth, PRUint32 leaf, const ztUTF16String& s, nsISupportsArray* items);
  nsresult Report(const ztUTF16String& text, nsIAutoCompleteResults* results,
                  nsIAutoCompleteListener* listener);

  PRInt32 m_iIgnoreCase = 1;
  PRInt32 m_iExactMatch = 1;
  PRUint32 m_uCachedKey = 0;
  PRUint32 m_uCachedStart = 0;  // where the cached list begins
  bool m_bCachedWhole = false;  // whether the cached list holds every path from there on
  PRInt32 m_iDefaultIndex = -1;
  std::unique_ptr<ztAutoCompleteLevel> m_levels[kLevels];
  std::string m_texts[kLevels];  // the current record's text of each level during a walk
  nsCOMPtr<ztLowerCaser> m_lowerCaser;
  nsCOMPtr<ztIXStringSimplifier> m_simplifier;  // of level 1's lookup keys; may be null
};

#endif  // SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETE_H_
