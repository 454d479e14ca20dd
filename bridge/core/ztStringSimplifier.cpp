/*
 * Simplify narrows the UTF-16 text to UTF-8, has the held simplifier produce a new string, and
 * returns that string widened to UTF-16 through ztReturnUTF16.
 */
#include "bridge/core/ztStringSimplifier.h"

ZT_LEVEL_ACCESSORS(ztStringSimplifier, StringSimplifier, ztIStringSimplifier)

nsresult ztStringSimplifier::Simplify(const PRUnichar* text, PRUnichar** result) {
  nsresult rv = Ready(text, result);
  if (NS_FAILED(rv)) return rv;
  const ztUTF8Text narrow(text);
  // A text that fails to convert returns the conversion's status, and the engine is not called.
  if (NS_FAILED(narrow.Status())) return narrow.Status();
  char* simplified = nullptr;
  rv = ztMapResult(Held()->Simplify(narrow.get(), &simplified));
  return NS_FAILED(rv) ? rv : ztReturnUTF16(simplified, result);
}
