// What every bridge component shares besides its wrapper class: the mapping of engine codes to
// statuses, engine objects crossing into components (WrapZTObject) and back (UnwrapZTObject),
// and the conversions of wide strings.
#ifndef BRIDGE_COMMON_ZTBRIDGE_H_
#define BRIDGE_COMMON_ZTBRIDGE_H_

#include <string>

#include "bridge/interfaces/ztIXRefCount.h"
#include "core/ZTRefCount.h"
#include "platform/xpcom/nsStringAPI.h"

// Engine code 0 is NS_OK; any other code c is 0x80780000 | c, the failure of the general
// module whose low 16 bits scripts read as the engine code.
inline nsresult ztMapResult(int code) {
  return code == 0 ? NS_OK : NS_ERROR_GENERATE_FAILURE(NS_ERROR_MODULE_GENERAL, code);
}

// The same 16 bytes read as the other kind of identifier.
constexpr nsID ztToNsID(const ztID& id) {
  return {id.m0,
          id.m1,
          id.m2,
          {id.m3[0], id.m3[1], id.m3[2], id.m3[3], id.m3[4], id.m3[5], id.m3[6], id.m3[7]}};
}
constexpr ztID ztFromNsID(const nsID& id) {
  return {id.m0,
          id.m1,
          id.m2,
          {id.m3[0], id.m3[1], id.m3[2], id.m3[3], id.m3[4], id.m3[5], id.m3[6], id.m3[7]}};
}

// Makes the component of object's class (its GetLastZTIID as class ID), sets object into it
// and stores it as interface iid in *result. Takes over the caller's reference to object,
// whatever the outcome. NS_ERROR_NULL_POINTER for a null object; the platform's statuses pass
// unchanged (NS_ERROR_FACTORY_NOT_REGISTERED when no component has that class ID).
nsresult WrapZTObject(ZTRefCount* object, const nsIID& iid, void** result);

// The engine object of a component argument through the argument's getter of the level the
// operation takes, with one reference for the caller (release it with ztRelease).
// NS_ERROR_INVALID_ARG for a null argument or an empty component; the getter's failure
// passes unchanged.
template <class I, class E>
nsresult UnwrapZTObject(I* argument, nsresult (I::*getter)(E**), E** object) {
  *object = nullptr;
  if (!argument) return NS_ERROR_INVALID_ARG;
  nsresult rv = (argument->*getter)(object);
  if (NS_FAILED(rv)) return rv;
  return *object ? NS_OK : NS_ERROR_INVALID_ARG;
}

// A wide text as the UTF-8 the engine reads, for the length of one call.
class ztUTF8Text {
 public:
  explicit ztUTF8Text(const PRUnichar* text);
  ztUTF8Text(const ztUTF8Text&) = delete;
  ztUTF8Text& operator=(const ztUTF8Text&) = delete;
  const char* get() const { return m_pText; }
  // The conversion's status (it fails only when memory runs out).
  nsresult Status() const { return m_status; }

 private:
  // A short ASCII text (a key, a word, a name) is copied here, any other converted into m_long.
  static const size_t kShort = 64;
  char m_short[kShort];
  std::string m_long;
  const char* m_pText = m_short;
  nsresult m_status = NS_OK;
};

// A new UTF-16 copy (from NS_Alloc) of a UTF-8 text (null reads as empty) in *result.
nsresult ztCopyUTF16(const char* text, PRUnichar** result);

// Converts the engine's UTF-8 text to a new UTF-16 copy in *result (from NS_Alloc) and frees
// the engine's text.
nsresult ztReturnUTF16(char* engineText, PRUnichar** result);

#endif  // BRIDGE_COMMON_ZTBRIDGE_H_
