// ztServiceComponent, the base of the desktop services' components: a component answering one
// interface of its own (besides nsISupports) and the class information its module fills, and
// the row of a module table for it.
#ifndef SERVICES_COMMON_ZTSERVICECOMPONENT_H_
#define SERVICES_COMMON_ZTSERVICECOMPONENT_H_

#include "bridge/common/ztWrapper.h"

template <class Interface>
class ztServiceComponent : public ztSupports<Interface> {
 public:
  // The class-info slot the module fills.
  static inline nsIClassInfo* s_pClassInfo = nullptr;

  // The component's interface as nsIClassInfo gives it: a new array of one new copy.
  static nsresult GetInterfaces(PRUint32* count, nsIID*** array) {
    const nsIID* own = &Interface::kIID;
    return ztCloneIIDs(&own, 1, count, array);
  }

 protected:
  void* QueryOther(const nsIID& iid) override {
    if (!iid.Equals(nsIClassInfo::kIID) || !s_pClassInfo) return nullptr;
    s_pClassInfo->AddRef();
    return s_pClassInfo;
  }
};

// The row of the module table of a service component with its class ID kCID.
#define ZT_SERVICE_COMPONENT(Component, description, contractID)                               \
  {                                                                                            \
    description, Component::kCID, contractID, &ztGenericConstructor<Component>,                \
        &ztRegisterNothing, &ztUnregisterNothing, nullptr, &Component::GetInterfaces, nullptr, \
        &Component::s_pClassInfo, 0                                                            \
  }

#endif  // SERVICES_COMMON_ZTSERVICECOMPONENT_H_
