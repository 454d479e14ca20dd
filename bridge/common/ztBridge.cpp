#include "bridge/common/ztBridge.h"

#include <prmem.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

// The component of class cid made through the platform's manager and factory, object set into
// it and asked for iid.
nsresult CreateAround(const nsCID& cid, ZTRefCount* object, const nsIID& iid, void** result) {
  nsCOMPtr<nsIComponentManager> manager;
  nsCOMPtr<ztIXRefCount> component;
  nsresult rv = NS_GetComponentManager(getter_AddRefs(manager));
  if (NS_SUCCEEDED(rv)) {
    rv =
        manager->CreateInstance(cid, nullptr, NS_GET_IID(ztIXRefCount), getter_VoidRefs(component));
  }
  if (NS_SUCCEEDED(rv)) rv = component->SetZTRefCount(object);
  return NS_SUCCEEDED(rv) ? component->QueryInterface(iid, result) : rv;
}

// The platform's answers kept for the classes wrapped last, by the address of the class
// identifier that their engine objects report (each class has one), with the platform's
// version of its answers. Components are made on one thread (the user interface's), so the
// answers take no lock.
struct KnownClass {
  const ztID* m_pId = nullptr;
  PRUint32 m_uVersion = 0;
  ztHoldingConstructorProc m_make = nullptr;
};
const size_t kKnownClasses = 16;
KnownClass g_known[kKnownClasses];

// The holding constructor of the class whose identifier is *id, or null.
ztHoldingConstructorProc HoldingConstructorOf(const ztID* id) {
  const PRUint32 version = ztHoldingConstructorsVersion();
  KnownClass& known = g_known[(reinterpret_cast<uintptr_t>(id) / alignof(ztID)) % kKnownClasses];
  if (known.m_pId != id || known.m_uVersion != version) {
    known = {id, version, ztHoldingConstructorOf(ztToNsID(*id))};
  }
  return known.m_make;
}

}  // namespace

// Made by the class's holding constructor where its module registered one (every bridge
// row does), else through the factory.
nsresult WrapZTObject(ZTRefCount* object, const nsIID& iid, void** result) {
  *result = nullptr;
  if (!object) return NS_ERROR_NULL_POINTER;
  const ztID* id = object->GetLastZTIID();
  const ztHoldingConstructorProc make = HoldingConstructorOf(id);
  const nsresult rv =
      make ? make(object, iid, result) : CreateAround(ztToNsID(*id), object, iid, result);
  object->Release();
  return rv;
}

ztUTF8Text::ztUTF8Text(const PRUnichar* text) {
  size_t n = 0;
  for (; n + 1 < kShort && text[n] && text[n] < 0x80; ++n) m_short[n] = static_cast<char>(text[n]);
  m_short[n] = '\0';
  if (!text[n]) return;
  try {
    ztAppendUTF16AsUTF8(text, ztUTF16Length(text), &m_long);
    m_pText = m_long.c_str();
  } catch (const std::bad_alloc&) {
    m_status = NS_ERROR_OUT_OF_MEMORY;
  }
}

// Converted straight into the caller's copy: at once when the text is ASCII (a UTF-16 copy has
// as many units as the text has bytes), else through a wide string.
nsresult ztCopyUTF16(const char* text, PRUnichar** result) {
  const size_t length = text ? std::strlen(text) : 0;
  size_t ascii = 0;
  while (ascii < length && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  if (ascii < length) {
    ztUTF16String wide;
    ztAppendUTF8AsUTF16(text, length, &wide);
    *result = static_cast<PRUnichar*>(
        nsMemory::Clone(wide.c_str(), (wide.size() + 1) * sizeof(PRUnichar)));
    return *result ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
  }
  *result = static_cast<PRUnichar*>(NS_Alloc((length + 1) * sizeof(PRUnichar)));
  if (!*result) return NS_ERROR_OUT_OF_MEMORY;
  std::copy(text, text + length, *result);
  (*result)[length] = 0;
  return NS_OK;
}

nsresult ztReturnUTF16(char* engineText, PRUnichar** result) {
  const nsresult rv = ztCopyUTF16(engineText, result);
  PR_Free(engineText);
  return rv;
}
