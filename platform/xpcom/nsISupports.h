// nsISupports, the root of every interface: QueryInterface, AddRef and Release, in that slot
// order.
#ifndef PLATFORM_XPCOM_NSISUPPORTS_H_
#define PLATFORM_XPCOM_NSISUPPORTS_H_

#include "platform/xpcom/nsID.h"
#include "platform/xpcom/nscore.h"

class NS_INTERFACE_VISIBLE nsISupports {
 public:
  NS_HIDDEN static constexpr nsIID kIID = {
      0xd2745d04, 0x283e, 0x4b1e, {0x80, 0xb3, 0x80, 0xc7, 0x5f, 0x43, 0x88, 0xc9}};
  static const nsIID& GetIID() { return kIID; }

  // Stores the object as interface iid with one reference added in *result; NS_NOINTERFACE
  // and a null *result when the object does not have it.
  NS_IMETHOD QueryInterface(const nsIID& iid, void** result) = 0;
  virtual nsrefcnt AddRef() = 0;
  virtual nsrefcnt Release() = 0;

 protected:
  ~nsISupports() = default;
};

#define NS_GET_IID(T) (T::GetIID())

#endif  // PLATFORM_XPCOM_NSISUPPORTS_H_
