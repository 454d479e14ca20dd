/*
 * Exposes one engine result; with no engine result it answers as a correct word with no text and
 * no suggestions.
 */
#include "services/spell/ztSpellResult.h"

#include <cstring>

#include "platform/xpcom/nsMemory.h"

namespace {

// Copies text, NUL included, into memory from nsMemory::Clone, which the caller frees; null text
// is copied as an empty string.
nsresult CopyText(const char* text, char** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  if (!text) text = "";
  *result = static_cast<char*>(nsMemory::Clone(text, std::strlen(text) + 1));
  return *result ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

}  // namespace

nsresult ztSpellResult::GetCorrect(PRBool* correct) {
  if (!correct) return NS_ERROR_NULL_POINTER;
  *correct = !m_pResult || m_pResult->IsCorrect();
  return NS_OK;
}

nsresult ztSpellResult::GetWord(char** word) {
  return CopyText(m_pResult ? m_pResult->GetWord() : nullptr, word);
}

nsresult ztSpellResult::GetNbSuggestions(PRInt32* count) {
  if (!count) return NS_ERROR_NULL_POINTER;
  *count = m_pResult ? m_pResult->GetNbSuggestions() : 0;
  return NS_OK;
}

nsresult ztSpellResult::GetSuggestion(PRInt32 index, char** suggestion) {
  return CopyText(m_pResult ? m_pResult->GetSuggestion(index) : nullptr, suggestion);
}

nsresult ztSpellResult::SetResult(ZTSpellResult* result, nsISupports* speller) {
  // Owns the engine result from here, deleting any earlier one; the speller reference is kept
  // alongside.
  m_pResult.reset(result);
  m_speller = speller;
  return NS_OK;
}
