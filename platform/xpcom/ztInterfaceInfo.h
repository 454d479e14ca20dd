// The type table of the interfaces, written by the interface compiler (ztidl.py) beside each
// generated header: for every interface its name, IID, base and methods, for every method its
// parameters and, when scripts may call it, the invoker that calls it with variant arguments.
// Each table registers itself here when its library is loaded.
#ifndef PLATFORM_XPCOM_ZTINTERFACEINFO_H_
#define PLATFORM_XPCOM_ZTINTERFACEINFO_H_

#include "platform/xpcom/nsID.h"
#include "platform/xpcom/nscore.h"

class nsISupports;

enum class ztParamKind {
  Bool,
  Int32,
  Uint32,
  String,    // char*, UTF-8
  WString,   // PRUnichar*, UTF-16
  AString,   // nsAString container
  ACString,  // nsACString container
  IIDRef,    // const nsIID&
  IIDPtr,    // nsIID*
  QIResult,  // void**, the interface named by another parameter
  Interface,
  Native,  // a pointer only native callers pass
};

// One argument or result as a method receives it.
struct ztVariant {
  union {
    PRBool b;
    PRInt32 i32;
    PRUint32 u32;
    char* str;
    PRUnichar* wstr;
    void* ptr;
  } val;
};

struct ztParamInfo {
  const char* name;
  ztParamKind kind;
  bool out;
  bool array;
  int ref;           // the size_is or iid_is parameter, or -1
  const nsIID* iid;  // the interface of an Interface parameter
};

// Calls the method on self (a pointer to the declaring interface) with one variant per
// parameter.
typedef nsresult (*ztInvoker)(void* self, ztVariant* args);

struct ztMethodInfo {
  const char* name;
  const ztParamInfo* params;
  PRUint32 paramCount;
  ztInvoker invoke;  // null for methods that only native callers reach
};

struct ztInterfaceInfo {
  const char* name;
  const nsIID& iid;
  const char* base;
  const ztMethodInfo* methods;
  PRUint32 methodCount;

  // The interface named name, or null.
  NS_COM static const ztInterfaceInfo* Find(const char* name);
  // The method called name of this interface or of a base; *declaring gets the interface that
  // declares it.
  NS_COM const ztMethodInfo* FindMethod(const char* name, const ztInterfaceInfo** declaring) const;
};

// Adds a table to the registry for as long as the object lives.
class NS_COM ztInterfaceRegistration {
 public:
  explicit ztInterfaceRegistration(const ztInterfaceInfo* info);
  ~ztInterfaceRegistration();
  ztInterfaceRegistration(const ztInterfaceRegistration&) = delete;
  ztInterfaceRegistration& operator=(const ztInterfaceRegistration&) = delete;

 private:
  const ztInterfaceInfo* m_pInfo;
};

#endif  // PLATFORM_XPCOM_ZTINTERFACEINFO_H_
