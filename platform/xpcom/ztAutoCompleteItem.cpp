/*
 * Keeps the value and comment as UTF-16. Getters give the caller a fresh copy through
 * ztCloneUTF16. Setters copy the caller's zero-terminated text, and on null they refuse and keep
 * the old text.
 */
#include "platform/xpcom/ztAutoCompleteItem.h"

namespace {

nsresult Assign(const PRUnichar* text, ztUTF16String* out) {
  if (!text) return NS_ERROR_NULL_POINTER;
  out->assign(text, ztUTF16Length(text));
  return NS_OK;
}

}  // namespace

nsresult ztAutoCompleteItem::GetValue(PRUnichar** value) {
  return ztCloneUTF16(m_value, value);
}

nsresult ztAutoCompleteItem::SetValue(const PRUnichar* value) {
  return Assign(value, &m_value);
}

nsresult ztAutoCompleteItem::GetComment(PRUnichar** comment) {
  return ztCloneUTF16(m_comment, comment);
}

nsresult ztAutoCompleteItem::SetComment(const PRUnichar* comment) {
  return Assign(comment, &m_comment);
}
