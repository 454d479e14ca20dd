// ztSupports, the nsISupports of the platform's own classes: a plain (single-thread) count and
// QueryInterface over the listed interfaces and all their bases.
#ifndef PLATFORM_XPCOM_ZTSUPPORTS_H_
#define PLATFORM_XPCOM_ZTSUPPORTS_H_

#include <new>
#include <type_traits>

#include "platform/xpcom/nsISupports.h"
#include "platform/xpcom/nsModuleInfo.h"

// self as the interface of I's chain (I, its base, ... nsISupports) that has iid, or null.
template <class I>
void* ztQueryChain(I* self, const nsIID& iid) {
  if (iid.Equals(I::kIID)) return self;
  if constexpr (std::is_same_v<I, nsISupports>) {
    return nullptr;
  } else {
    return ztQueryChain<typename I::ztBase>(self, iid);
  }
}

// The number of interfaces of I's chain below nsISupports.
template <class I>
constexpr PRUint32 ztChainLength() {
  if constexpr (std::is_same_v<I, nsISupports>) {
    return 0;
  } else {
    return 1 + ztChainLength<typename I::ztBase>();
  }
}

// Writes the IIDs of I's chain below nsISupports, base first, ending before *end.
template <class I>
void ztChainIIDs(const nsIID** end) {
  if constexpr (!std::is_same_v<I, nsISupports>) {
    *(end - 1) = &I::kIID;
    ztChainIIDs<typename I::ztBase>(end - 1);
  }
}

template <class... Interfaces>
class ztSupports : public Interfaces... {
 public:
  NS_IMETHOD QueryInterface(const nsIID& iid, void** result) override {
    if (!result) return NS_ERROR_NULL_POINTER;
    void* found = nullptr;
    (void)((found = ztQueryChain<Interfaces>(static_cast<Interfaces*>(this), iid)) || ...);
    if (found) {
      AddRef();
    } else {
      found = QueryOther(iid);
    }
    *result = found;
    return found ? NS_OK : NS_NOINTERFACE;
  }
  nsrefcnt AddRef() override { return ++m_uRefCount; }
  // At zero the count is set to 1 while the object is deleted, so that a destructor which
  // hands itself around cannot delete it twice.
  nsrefcnt Release() override {
    if (--m_uRefCount == 0) {
      m_uRefCount = 1;
      delete this;
      return 0;
    }
    return m_uRefCount;
  }

 protected:
  ztSupports() = default;
  virtual ~ztSupports() = default;
  // Another object answering for this one (with a reference added), or null.
  virtual void* QueryOther(const nsIID& /*iid*/) { return nullptr; }

  nsrefcnt m_uRefCount = 0;

 public:
  // Completes a new object before it is handed out; a class hides it to do more. (Not named
  // Init: interfaces have operations of that name, which it would hide.)
  nsresult InitComponent() { return NS_OK; }
};

// The constructor of a module row for class T: refuses aggregation, makes the object, runs
// its InitComponent and queries iid; the object goes when either fails.
template <class T>
nsresult ztGenericConstructor(nsISupports* outer, const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  if (outer) return NS_ERROR_NO_AGGREGATION;
  T* made = new (std::nothrow) T();
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  nsresult rv = made->InitComponent();
  if (NS_SUCCEEDED(rv)) rv = made->QueryInterface(iid, result);
  made->Release();
  return rv;
}

// The module-table row of a component of class T made by the generic constructor, with no
// hooks and no class information of its own.
template <class T>
constexpr nsModuleComponentInfo ztComponentRow(const char* description, const nsCID& cid,
                                               const char* contractID) {
  return {description, cid,     contractID, &ztGenericConstructor<T>,
          nullptr,     nullptr, nullptr,    nullptr,
          nullptr,     nullptr, 0};
}

#endif  // PLATFORM_XPCOM_ZTSUPPORTS_H_
