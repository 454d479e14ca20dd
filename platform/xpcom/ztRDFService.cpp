/*
 * Makes a new object on every call, with no cache, so two requests for the same URI give distinct
 * objects. Whether they are equal must be checked with EqualsNode, not by comparing pointers.
 */
#include "platform/xpcom/ztRDFService.h"

#include <new>

#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztRDFLiteral.h"
#include "platform/xpcom/ztRDFResource.h"

nsresult ztRDFService::GetResource(const nsACString& uri, nsIRDFResource** resource) {
  if (!resource) return NS_ERROR_NULL_POINTER;
  *resource = nullptr;
  std::string text = ztToStdString(uri);
  // An empty URI is refused.
  if (text.empty()) return NS_ERROR_INVALID_ARG;
  auto* made = new (std::nothrow) ztRDFResource(text);
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  // The single reference taken here belongs to the caller.
  made->AddRef();
  *resource = made;
  return NS_OK;
}

nsresult ztRDFService::GetLiteral(const PRUnichar* value, nsIRDFLiteral** literal) {
  if (!value || !literal) return NS_ERROR_NULL_POINTER;
  *literal = nullptr;
  // The text is read up to its first NUL.
  auto* made = new (std::nothrow) ztRDFLiteral(value);
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  *literal = made;
  return NS_OK;
}
