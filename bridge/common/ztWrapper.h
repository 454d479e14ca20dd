// ztWrapper, the class of every bridge component: the component of interface chain Interface
// (declared in the .idl, ztIXRefCount first) holding one reference to an engine object of
// class Engine. kCreates says whether a new component makes its own engine object with
// Engine's default constructor, or stays empty until one is set.
//
// A component is declared as
//   class ztBinary final : public ztWrapper<ztIXBinary, ZTBinary, true> {
//    public:
//     NS_DECL_ZTIXBINARY
//   };
// its accessors of each further interface level are ZT_LEVEL_ACCESSORS, its other operations
// are the engine calls, and its row of the module table is ZT_COMPONENT.
#ifndef BRIDGE_COMMON_ZTWRAPPER_H_
#define BRIDGE_COMMON_ZTWRAPPER_H_

#include <new>
#include <type_traits>

#include "bridge/common/ztBridge.h"
#include "bridge/common/ztBridgeContracts.h"
#include "bridge/common/ztCall.h"
#include "bridge/common/ztLevels.h"
#include "bridge/common/ztWrapperPool.h"
#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztIIDArray.h"
#include "platform/xpcom/ztSupports.h"

template <class Interface, class Engine, bool kCreates>
class ztWrapper : public ztSupports<Interface> {
  static_assert(std::is_base_of_v<ztIXRefCount, Interface>,
                "bridge interfaces extend ztIXRefCount");
  static_assert(std::is_base_of_v<ZTRefCount, Engine>, "engine objects are reference counted");

 public:
  typedef Interface ztLastInterface;

  // The class ID, equal to the IID of the component's last interface.
  static constexpr const nsCID& kCID = Interface::kIID;
  // The class-info slot the module fills.
  static inline nsIClassInfo* s_pClassInfo = nullptr;

  // Components are made from and given back to the wrapper pool.
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ztWrapperPool::Allocate(size);
  }
  static void* operator new(std::size_t size) {
    void* block = ztWrapperPool::Allocate(size);
    if (!block) throw std::bad_alloc();
    return block;
  }
  static void operator delete(void* block, std::size_t size) noexcept {
    ztWrapperPool::Free(block, size);
  }

  // Makes the engine object of a component that creates one, unless it was made around one
  // (ztWrapperConstructor).
  nsresult InitComponent() {
    if constexpr (kCreates) {
      if (m_pObject) return NS_OK;
      m_pObject = new (std::nothrow) Engine();
      if (!m_pObject) return NS_ERROR_OUT_OF_MEMORY;
    }
    return NS_OK;
  }

  nsresult GetZTRefCount(ZTRefCount** object) override { return GetHeld(object); }

  // Takes the new object before giving up the old one, so that setting the object the
  // component already holds is safe.
  nsresult SetZTRefCount(ZTRefCount* object) override {
    static constexpr ztID kZTID = ztFromNsID(kCID);
    void* found = nullptr;
    if (object) object->QueryZTInterface(kZTID, &found);
    Engine* previous = m_pObject;
    m_pObject = static_cast<Engine*>(found);
    ztRelease(previous);
    return m_pObject ? NS_OK : NS_ERROR_UNEXPECTED;
  }

  // The class's interfaces base first, as nsIClassInfo gives them: a new array of new copies.
  static nsresult GetInterfaces(PRUint32* count, nsIID*** array) {
    constexpr PRUint32 n = ztChainLength<Interface>();
    const nsIID* chain[n];
    ztChainIIDs<Interface>(chain + n);
    return ztCloneIIDs(chain, n, count, array);
  }

 protected:
  ~ztWrapper() override { ztRelease(m_pObject); }

  // The held object as one of its engine bases, with one reference added.
  template <class E>
  nsresult GetHeld(E** object) {
    if (!object) return NS_ERROR_INVALID_ARG;
    *object = m_pObject;
    if (*object) (*object)->AddRef();
    return NS_OK;
  }

  // NS_ERROR_INVALID_ARG when the component is empty or a required pointer is null.
  template <class... P>
  nsresult Ready(P*... required) const {
    return (!m_pObject || ((required == nullptr) || ...)) ? NS_ERROR_INVALID_ARG : NS_OK;
  }

  Engine* Held() const { return m_pObject; }

  // The operation that is one engine call f on the held object (ztCall).
  template <class F, class... B>
  nsresult Call(F f, B... arguments) {
    return ztCall(m_pObject, f, arguments...);
  }

  void* QueryOther(const nsIID& iid) override {
    if (!iid.Equals(nsIClassInfo::kIID) || !s_pClassInfo) return nullptr;
    s_pClassInfo->AddRef();
    return s_pClassInfo;
  }

 private:
  Engine* m_pObject = nullptr;
};

// The accessors of one further interface level: the getter of the held object, the setter
// of the base.
#define ZT_LEVEL_ACCESSORS(Component, Level, EngineType)  \
  nsresult Component::GetZT##Level(EngineType** object) { \
    return GetHeld(object);                               \
  }                                                       \
  nsresult Component::SetZT##Level(EngineType* object) {  \
    return SetZTRefCount(object);                         \
  }

// The same, inside the class template of an interface level that several components share.
#define ZT_INLINE_LEVEL_ACCESSORS(Level, EngineType)    \
  nsresult GetZT##Level(EngineType** object) override { \
    return this->GetHeld(object);                       \
  }                                                     \
  nsresult SetZT##Level(EngineType* object) override {  \
    return this->SetZTRefCount(object);                 \
  }

// Register and unregister hooks that do nothing.
nsresult ztRegisterNothing(nsIComponentManager*, nsIFile*, const char*, const char*,
                           const nsModuleComponentInfo*);
nsresult ztUnregisterNothing(nsIComponentManager*, nsIFile*, const char*,
                             const nsModuleComponentInfo*);

// The holding constructor of component class T, through which WrapZTObject makes components:
// the component made around the engine object (a ZTRefCount, set as SetZTRefCount sets it),
// completed and asked for iid. It skips the factory, and the engine object a new component
// would make only to drop it.
template <class T>
nsresult ztWrapperConstructor(void* object, const nsIID& iid, void** result) {
  T* made = new (std::nothrow) T();
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  made->AddRef();
  nsresult rv = made->SetZTRefCount(static_cast<ZTRefCount*>(object));
  if (NS_SUCCEEDED(rv)) rv = made->InitComponent();
  if (NS_SUCCEEDED(rv)) rv = made->QueryInterface(iid, result);
  made->Release();
  return rv;
}

// The register hook of a bridge row: registers the class's holding constructor.
template <class T>
nsresult ztRegisterWrapper(nsIComponentManager* compMgr, nsIFile*, const char*, const char*,
                           const nsModuleComponentInfo*) {
  return ztRegisterHoldingConstructor(compMgr, T::kCID, &ztWrapperConstructor<T>);
}

// The row of the module table of a component.
#define ZT_COMPONENT(Component, contractID)                                                    \
  {                                                                                            \
    " **** " #Component " Component ****", Component::kCID, contractID,                        \
        &ztGenericConstructor<Component>, &ztRegisterWrapper<Component>, &ztUnregisterNothing, \
        nullptr, &Component::GetInterfaces, nullptr, &Component::s_pClassInfo, 0               \
  }

// Defines NSGetModule, the only export of a bridge library, over its component table.
#define ZT_BRIDGE_MODULE(moduleName, components)                                       \
  namespace {                                                                          \
  const nsModuleInfo kZTModuleInfo = {NS_MODULEINFO_VERSION,                           \
                                      moduleName,                                      \
                                      components,                                      \
                                      sizeof components / sizeof components[0],        \
                                      nullptr,                                         \
                                      nullptr};                                        \
  }                                                                                    \
  NS_EXPORT nsresult NSGetModule(nsIComponentManager*, nsIFile*, nsIModule** result) { \
    return NS_NewGenericModule2(&kZTModuleInfo, result);                               \
  }

#endif  // BRIDGE_COMMON_ZTWRAPPER_H_
