// nsCOMPtr, the holder through which C++ callers keep interface pointers: it owns one
// reference and releases it when replaced or destroyed.
#ifndef PLATFORM_XPCOM_NSCOMPTR_H_
#define PLATFORM_XPCOM_NSCOMPTR_H_

#include "platform/xpcom/nsISupports.h"

template <class T>
class nsCOMPtr {
 public:
  nsCOMPtr() = default;
  nsCOMPtr(T* p) : m_p(p) {  // NOLINT: adds a reference, as assignment does
    if (m_p) m_p->AddRef();
  }
  nsCOMPtr(const nsCOMPtr& other) : nsCOMPtr(other.m_p) {}
  nsCOMPtr(nsCOMPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
  ~nsCOMPtr() { Reset(nullptr); }

  nsCOMPtr& operator=(T* p) {
    if (p) p->AddRef();
    Reset(p);
    return *this;
  }
  nsCOMPtr& operator=(const nsCOMPtr& other) { return *this = other.m_p; }
  nsCOMPtr& operator=(nsCOMPtr&& other) noexcept {
    if (this != &other) {
      Reset(other.m_p);
      other.m_p = nullptr;
    }
    return *this;
  }

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  // Hands the reference over to the caller.
  T* forget() {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  // Releases the held pointer and returns the slot for an out-parameter that hands over one
  // reference (use as getter_AddRefs(holder)).
  T** StartAssignment() {
    Reset(nullptr);
    return &m_p;
  }
  // Asks object for T; the status of the query.
  nsresult QueryFrom(nsISupports* object) {
    if (!object) return NS_ERROR_NULL_POINTER;
    return object->QueryInterface(T::GetIID(), reinterpret_cast<void**>(StartAssignment()));
  }

 private:
  // Takes over p's reference after releasing the held one.
  void Reset(T* p) {
    T* old = m_p;
    m_p = p;
    if (old) old->Release();
  }

  T* m_p = nullptr;
};

template <class T>
T** getter_AddRefs(nsCOMPtr<T>& holder) {
  return holder.StartAssignment();
}

// The slot of a holder as the void** of a query or a creation call.
template <class T>
void** getter_VoidRefs(nsCOMPtr<T>& holder) {
  return reinterpret_cast<void**>(holder.StartAssignment());
}

#endif  // PLATFORM_XPCOM_NSCOMPTR_H_
