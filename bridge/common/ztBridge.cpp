#include "bridge/common/ztBridge.h"

#include <prmem.h>

#include <cstring>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztUTF16.h"

nsID ztToNsID(const ztID& id) {
  nsID out = {id.m0, id.m1, id.m2, {}};
  std::memcpy(out.m3, id.m3, sizeof out.m3);
  return out;
}

ztID ztFromNsID(const nsID& id) {
  ztID out = {id.m0, id.m1, id.m2, {}};
  std::memcpy(out.m3, id.m3, sizeof out.m3);
  return out;
}

nsresult WrapZTObject(ZTRefCount* object, const nsIID& iid, void** result) {
  *result = nullptr;
  if (!object) return NS_ERROR_NULL_POINTER;
  nsCOMPtr<nsIComponentManager> manager;
  nsCOMPtr<ztIXRefCount> component;
  nsresult rv = NS_GetComponentManager(getter_AddRefs(manager));
  if (NS_SUCCEEDED(rv)) {
    rv = manager->CreateInstance(ztToNsID(*object->GetLastZTIID()), nullptr,
                                 NS_GET_IID(ztIXRefCount), getter_VoidRefs(component));
  }
  if (NS_SUCCEEDED(rv)) rv = component->SetZTRefCount(object);
  if (NS_SUCCEEDED(rv)) rv = component->QueryInterface(iid, result);
  object->Release();
  return rv;
}

ztUTF8Text::ztUTF8Text(const PRUnichar* text) {
  nsStringContainer source;
  NS_StringContainerInit2(source, text, PR_UINT32_MAX, NS_STRING_CONTAINER_INIT_DEPEND);
  m_status = NS_UTF16ToCString(source, NS_CSTRING_ENCODING_UTF8, m_text);
  NS_StringContainerFinish(source);
}

// Converted straight into the caller's copy, without the string containers in between.
nsresult ztCopyUTF16(const char* text, PRUnichar** result) {
  ztUTF16String wide;
  if (text) ztAppendUTF8AsUTF16(text, std::strlen(text), &wide);
  *result =
      static_cast<PRUnichar*>(nsMemory::Clone(wide.c_str(), (wide.size() + 1) * sizeof(PRUnichar)));
  return *result ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztReturnUTF16(char* engineText, PRUnichar** result) {
  const nsresult rv = ztCopyUTF16(engineText, result);
  PR_Free(engineText);
  return rv;
}
