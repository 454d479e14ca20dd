/*
 * Compares resources by URI text, letting the other node's EqualsString do the comparison. It also
 * hands out the URI as a NUL-terminated copy made with NS_Alloc, which the caller frees.
 */
#include "platform/xpcom/ztRDFResource.h"

#include <cstring>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsMemory.h"

nsresult ztRDFResource::EqualsNode(nsIRDFNode* node, PRBool* equal) {
  if (!equal) return NS_ERROR_NULL_POINTER;
  *equal = PR_FALSE;
  nsCOMPtr<nsIRDFResource> resource;
  // A null node, or a node that is not a resource, counts as unequal and is not an error.
  if (!node || NS_FAILED(resource.QueryFrom(node))) return NS_OK;
  return resource->EqualsString(m_uri.c_str(), equal);
}

nsresult ztRDFResource::GetValue(char** value) {
  if (!value) return NS_ERROR_NULL_POINTER;
  *value = static_cast<char*>(NS_Alloc(m_uri.size() + 1));
  if (!*value) return NS_ERROR_OUT_OF_MEMORY;
  std::memcpy(*value, m_uri.c_str(), m_uri.size() + 1);
  return NS_OK;
}

nsresult ztRDFResource::EqualsString(const char* uri, PRBool* equal) {
  if (!uri || !equal) return NS_ERROR_NULL_POINTER;
  *equal = m_uri == uri;
  return NS_OK;
}
