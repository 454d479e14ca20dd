// ztHandleTable: the objects a script holds, by number. A handle keeps one reference to its
// object until the script releases it or the table goes.
#ifndef PLATFORM_XPCOM_ZTHANDLETABLE_H_
#define PLATFORM_XPCOM_ZTHANDLETABLE_H_

#include <unordered_map>

#include "platform/xpcom/nsCOMPtr.h"

class ztHandleTable {
 public:
  // A new handle for object (never 0).
  PRUint32 Add(nsISupports* object);
  // The object of handle, or null.
  nsISupports* Find(PRUint32 handle) const;
  // False when there is no such handle.
  bool Remove(PRUint32 handle);
  size_t Size() const { return m_objects.size(); }

 private:
  std::unordered_map<PRUint32, nsCOMPtr<nsISupports>> m_objects;
  PRUint32 m_uNext = 1;
};

#endif  // PLATFORM_XPCOM_ZTHANDLETABLE_H_
