/*
 * Compares this literal with another node through that node's nsIRDFLiteral interface, by their
 * UTF-16 texts, and hands out its text as a copy made with NS_Alloc that the caller frees with
 * NS_Free.
 */
#include "platform/xpcom/ztRDFLiteral.h"

#include <cstring>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsMemory.h"

nsresult ztRDFLiteral::EqualsNode(nsIRDFNode* node, PRBool* equal) {
  if (!equal) return NS_ERROR_NULL_POINTER;
  *equal = PR_FALSE;
  nsCOMPtr<nsIRDFLiteral> literal;
  // A null node or one that is not a literal is simply unequal, which is not an error.
  if (!node || NS_FAILED(literal.QueryFrom(node))) return NS_OK;
  PRUnichar* other = nullptr;
  nsresult rv = literal->GetValue(&other);
  if (NS_FAILED(rv)) return rv;
  *equal = m_value == other;
  NS_Free(other);
  return NS_OK;
}

nsresult ztRDFLiteral::GetValue(PRUnichar** value) {
  if (!value) return NS_ERROR_NULL_POINTER;
  // The terminator counts too: "ab" takes 3 units, which is 6 bytes with 2-byte units.
  const size_t bytes = (m_value.size() + 1) * sizeof(PRUnichar);
  *value = static_cast<PRUnichar*>(NS_Alloc(bytes));
  if (!*value) return NS_ERROR_OUT_OF_MEMORY;
  std::memcpy(*value, m_value.c_str(), bytes);
  return NS_OK;
}
