/*
 * CreateSimplifier asks the process factory for the engine object at the url "simplifier:"
 * followed by the name, and returns that object wrapped in a ztIXStringSimplifier component.
 */
#include "bridge/core/ztCoreService.h"

#include <prprf.h>

#include "core/ZTFactory.h"

ZT_LEVEL_ACCESSORS(ztCoreService, CoreService, ZTRefCount)

nsresult ztCoreService::CreateSimplifier(const char* name, ztIXStringSimplifier** simplifier) {
  nsresult rv = Ready(name, simplifier);
  if (NS_FAILED(rv)) return rv;
  *simplifier = nullptr;
  ZTFactory* factory = nullptr;
  rv = ztMapResult(ZTFactory::GetFactory(&factory));
  if (NS_FAILED(rv)) return rv;
  char* url = PR_smprintf("simplifier:%s", name);
  if (!url) return ztMapResult(12);
  ZTRefCount* made = nullptr;
  rv = ztMapResult(factory->CreateInstance(url, &made));
  PR_smprintf_free(url);
  if (NS_FAILED(rv)) return rv;
  return WrapZTObject(made, NS_GET_IID(ztIXStringSimplifier), reinterpret_cast<void**>(simplifier));
}
