// ztAutoCompleteLevel: one level of an autocomplete chain, its configuration and its walk
// state: the sorted record numbers of the next level that the current record links to, and
// the position reached among them.
#ifndef SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETELEVEL_H_
#define SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETELEVEL_H_

#include <string>

#include "bridge/interfaces/ztIXFind.h"
#include "platform/xpcom/nsCOMPtr.h"

class ztAutoCompleteLevel {
 public:
  // Holds the record set and separators and looks up the named fields (empty names skipped):
  // NS_ERROR_NULL_POINTER without record set or field collection, look-up failures unchanged.
  nsresult Configure(ztIXRecordSet* recordSet, const char* valueSeparator,
                     const char* matchSeparator, const char* fieldSeparator, const char* textField,
                     const char* secondTextField, const char* linkField, const char* targetField);

  ztIXRecordSet* RecordSet() const { return m_recordSet.get(); }
  const std::string& ValueSeparator() const { return m_valueSeparator; }
  const std::string& MatchSeparator() const { return m_matchSeparator; }

  // Starts the walk over the records that record n links to, in ascending order of target.
  nsresult Load(PRUint32 n);
  // Moves the position to the first target not below target.
  nsresult Seek(PRUint32 target);
  bool HasNext() const { return m_uPosition < m_uCount; }
  // The target at the position (HasNext must hold).
  nsresult Current(PRUint32* target) const { return m_targets->GetElement(m_uPosition, target); }
  void Advance() { ++m_uPosition; }

  // The text of record n: the text field, with the second text field after the field
  // separator, "&amp;", "&lt;" and "&gt;" replaced in this order.
  nsresult Text(PRUint32 n, std::string* text) const;

 private:
  nsresult FieldText(ztIXRecord* record, ztIXField* field, std::string* text) const;

  nsCOMPtr<ztIXRecordSet> m_recordSet;
  std::string m_valueSeparator;
  std::string m_matchSeparator;
  std::string m_fieldSeparator;
  nsCOMPtr<ztIXField> m_textField;
  nsCOMPtr<ztIXField> m_secondTextField;
  nsCOMPtr<ztIXField> m_linkField;
  std::string m_targetField;

  nsCOMPtr<ztIXCursor> m_targets;
  PRUint32 m_uCount = 0;
  PRUint32 m_uPosition = 0;
};

#endif  // SERVICES_ZTAUTOCOMPLETE_ZTAUTOCOMPLETELEVEL_H_
