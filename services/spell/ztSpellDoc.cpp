/*
 * Wraps an engine document checker: text is written in, mistakes are walked one at a time, and
 * each found mistake's offset and length stay stored for the getters. Without a checker every call
 * fails.
 */
#include "services/spell/ztSpellDoc.h"

nsresult ztSpellDoc::reset() {
  if (!m_pDoc) return NS_ERROR_FAILURE;
  return ztMapResult(static_cast<int>(m_pDoc->reset()));
}

nsresult ztSpellDoc::write(const char* text) {
  if (!m_pDoc) return NS_ERROR_FAILURE;
  return ztMapResult(static_cast<int>(m_pDoc->write(text)));
}

nsresult ztSpellDoc::getNextMistake(PRInt32* length) {
  if (!m_pDoc) return NS_ERROR_FAILURE;
  if (!length) return NS_ERROR_NULL_POINTER;
  // A nonzero engine code is mapped to a status and *length is left unwritten.
  if (long code = m_pDoc->getNextMistake(&m_lOffset, &m_lLength)) {
    return ztMapResult(static_cast<int>(code));
  }
  *length = static_cast<PRInt32>(m_lLength);
  return NS_OK;
}

nsresult ztSpellDoc::GetOffset(PRInt32* offset) {
  if (!m_pDoc) return NS_ERROR_FAILURE;
  if (!offset) return NS_ERROR_NULL_POINTER;
  *offset = static_cast<PRInt32>(m_lOffset);
  return NS_OK;
}

nsresult ztSpellDoc::GetLength(PRInt32* length) {
  if (!m_pDoc) return NS_ERROR_FAILURE;
  if (!length) return NS_ERROR_NULL_POINTER;
  *length = static_cast<PRInt32>(m_lLength);
  return NS_OK;
}

nsresult ztSpellDoc::SetDoc(ZTSpellerDoc* document, nsISupports* speller) {
  // Takes ownership of the checker, deleting any earlier one.
  m_pDoc.reset(document);
  m_speller = speller;
  return NS_OK;
}
