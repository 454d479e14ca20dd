#include "bridge/core/ztStringSimplifier.h"

ZT_LEVEL_ACCESSORS(ztStringSimplifier, StringSimplifier, ztIStringSimplifier)

nsresult ztStringSimplifier::Simplify(const PRUnichar* text, PRUnichar** result) {
  nsresult rv = Ready(text, result);
  if (NS_FAILED(rv)) return rv;
  char* simplified = nullptr;
  rv = ztMapResult(Held()->Simplify(ztUTF8Text(text).get(), &simplified));
  return NS_FAILED(rv) ? rv : ztReturnUTF16(simplified, result);
}
