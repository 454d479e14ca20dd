/*
 * Holds one level's source and walk state. Configure resolves the field names once. Load fills a
 * sorted cursor with the record numbers that a record's link field reaches, and Seek and the
 * header's HasNext, Current and Advance move through that cursor. Text builds a record's display
 * text. In the shown code, ztAutoComplete calls Load on entering a record, Seek only on level 0,
 * and Text for each path element.
 */
#include "services/ztautocomplete/ztAutoCompleteLevel.h"

#include "platform/xpcom/nsMemory.h"

namespace {

// Maps a null separator or field name to an empty string.
std::string Safe(const char* text) {
  return text ? text : "";
}

nsresult FindField(ztIXFldCollection* fields, const char* name, nsCOMPtr<ztIXField>* field) {
  // A null or empty name leaves the field unset and counts as success.
  if (!name || !*name) return NS_OK;
  return fields->GetFieldByName(name, getter_AddRefs(*field));
}

// Replaces every from by to, scanning on past each replacement.
void ReplaceAll(const std::string& from, const std::string& to, std::string* text) {
  // The search resumes after the inserted text, so a replacement is never rescanned by the same
  // call. Under the two calls in Text, "&amp;lt;" becomes "&lt;" in the first and "<" in the
  // second.
  for (size_t at = text->find(from); at != std::string::npos;
       at = text->find(from, at + to.size())) {
    text->replace(at, from.size(), to);
  }
}

}  // namespace

nsresult ztAutoCompleteLevel::Configure(ztIXRecordSet* recordSet, const char* valueSeparator,
                                        const char* matchSeparator, const char* fieldSeparator,
                                        const char* textField, const char* secondTextField,
                                        const char* linkField, const char* targetField) {
  if (!recordSet) return NS_ERROR_NULL_POINTER;
  m_recordSet = recordSet;
  m_valueSeparator = Safe(valueSeparator);
  m_matchSeparator = Safe(matchSeparator);
  m_fieldSeparator = Safe(fieldSeparator);
  m_targetField = Safe(targetField);
  nsCOMPtr<ztIXFldCollection> fields;
  nsresult rv = recordSet->GetFldCollection(getter_AddRefs(fields));
  if (NS_FAILED(rv)) return rv;
  if (!fields) return NS_ERROR_NULL_POINTER;
  rv = FindField(fields.get(), textField, &m_textField);
  if (NS_SUCCEEDED(rv)) rv = FindField(fields.get(), secondTextField, &m_secondTextField);
  if (NS_SUCCEEDED(rv)) rv = FindField(fields.get(), linkField, &m_linkField);
  return rv;
}

nsresult ztAutoCompleteLevel::Load(PRUint32 n) {
  // The state is reset first, so a failing or link-less record leaves nothing to walk.
  m_targets = nullptr;
  m_uCount = m_uPosition = 0;
  nsCOMPtr<ztIXRecord> record;
  nsresult rv = m_recordSet->GetRecord(n, getter_AddRefs(record));
  nsCOMPtr<ztIXRecordSet> linked;
  if (NS_SUCCEEDED(rv)) rv = record->GetLinkFieldValue(m_linkField.get(), getter_AddRefs(linked));
  PRUint32 count = 0;
  if (NS_SUCCEEDED(rv) && linked) rv = linked->GetCount(&count);
  // A record that links to nothing has no targets: nothing to extract.
  if (NS_FAILED(rv) || count == 0) return rv;
  nsCOMPtr<ztIXFldCollection> fields;
  nsCOMPtr<ztIXField> target;
  rv = linked->GetFldCollection(getter_AddRefs(fields));
  if (NS_SUCCEEDED(rv)) rv = fields->GetFieldByName(m_targetField.c_str(), getter_AddRefs(target));
  nsCOMPtr<ztIXCursor> targets;
  // The target field of all linked records is extracted into a cursor and sorted. This lets Seek
  // binary-search it and makes the walk go in ascending record order.
  if (NS_SUCCEEDED(rv)) rv = linked->ExtractCursor(target.get(), 0, count, getter_AddRefs(targets));
  if (NS_SUCCEEDED(rv)) rv = targets->Sort(nullptr);
  if (NS_SUCCEEDED(rv)) rv = targets->GetCount(&count);
  if (NS_FAILED(rv)) return rv;
  m_targets = targets;
  m_uCount = count;
  return NS_OK;
}

nsresult ztAutoCompleteLevel::Seek(PRUint32 target) {
  // Lower-bound binary search. Targets 3, 7, 9 and target 8 give position 2, and a target above
  // all of them gives m_uCount, so HasNext turns false.
  PRUint32 low = 0, high = m_uCount;
  while (low < high) {
    const PRUint32 middle = low + (high - low) / 2;
    PRUint32 value = 0;
    const nsresult rv = m_targets->GetElement(middle, &value);
    if (NS_FAILED(rv)) return rv;
    if (value < target) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  m_uPosition = low;
  return NS_OK;
}

nsresult ztAutoCompleteLevel::FieldText(ztIXRecord* record, ztIXField* field,
                                        std::string* text) const {
  nsCOMPtr<ztIXBinary> value;
  nsresult rv = record->GetDataFieldValue(field, getter_AddRefs(value));
  char* data = nullptr;
  if (NS_SUCCEEDED(rv)) rv = value->GetStringData(&data);
  if (NS_FAILED(rv)) return rv;
  // A null string reads as empty. The text is appended, so Text can place the second field after
  // the separator.
  text->append(data ? data : "");
  NS_Free(data);
  return NS_OK;
}

nsresult ztAutoCompleteLevel::Text(PRUint32 n, std::string* text) const {
  // Cleared first, so the caller's string ends up holding only this record's text.
  text->clear();
  nsCOMPtr<ztIXRecord> record;
  nsresult rv = m_recordSet->GetRecord(n, getter_AddRefs(record));
  if (NS_SUCCEEDED(rv)) rv = FieldText(record.get(), m_textField.get(), text);
  // The field separator is added only when a second text field was configured.
  if (NS_SUCCEEDED(rv) && m_secondTextField) {
    text->append(m_fieldSeparator);
    rv = FieldText(record.get(), m_secondTextField.get(), text);
  }
  if (NS_FAILED(rv)) return rv;
  ReplaceAll("&amp;", "&", text);
  ReplaceAll("&lt;", "<", text);
  ReplaceAll("&gt;", ">", text);
  return NS_OK;
}
