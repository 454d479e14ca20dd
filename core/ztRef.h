// ztRef: holds one reference to an engine object and releases it when it goes.
//
//   ztRef<ZTIRecordSet> set;
//   int rc = ztCreateRecordSet(url, set.Out());  // the call stores one reference in set
//   if (rc != ZT_OK) return rc;                   // nothing leaks on any path
//   set->GetCount(&count);
//   set.HandOut(ppOut);                           // the caller of this function owns it now
//
// For the callers of the engine (tools, tests, benchmarks); the engine's own classes keep
// their references in plain pointers as their ownership rules say. Like the objects it holds,
// a ztRef is used by one thread at a time.
#ifndef CORE_ZTREF_H_
#define CORE_ZTREF_H_

template <class T>
class ztRef {
 public:
  ztRef() = default;
  // Adopts the reference the caller holds on p: no AddRef.
  explicit ztRef(T* p) : m_p(p) {}
  ztRef(ztRef&& other) noexcept : m_p(other.Detach()) {}
  ztRef& operator=(ztRef&& other) noexcept {
    if (this != &other) Reset(other.Detach());
    return *this;
  }
  ztRef(const ztRef&) = delete;
  ztRef& operator=(const ztRef&) = delete;
  ~ztRef() { Reset(); }

  T* Get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }

  // Releases the reference held, if any, and adopts p.
  void Reset(T* p = nullptr) {
    T* old = m_p;
    m_p = p;
    if (old) old->Release();
  }
  // Gives the reference up without releasing it.
  T* Detach() {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  // Releases the reference held and gives the slot to an out-parameter, which stores a new
  // reference (or null) in it.
  T** Out() {
    Reset();
    return &m_p;
  }
  // Moves the reference to the caller's out-parameter; this holder is empty afterwards.
  void HandOut(T** ppOut) { *ppOut = Detach(); }

 private:
  T* m_p = nullptr;
};

// Adopts p: ztRef<ZTBinary> b = ztAdopt(ZTBinary::_CreateInstance(data, n));
template <class T>
ztRef<T> ztAdopt(T* p) {
  return ztRef<T>(p);
}

#endif  // CORE_ZTREF_H_
