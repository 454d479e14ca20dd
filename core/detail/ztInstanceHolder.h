// ztInstanceHolder: the holder of a process-wide object (the factory, the environment), which
// deletes it at process exit. A static holder is constant-initialised, so it is empty before
// any constructor of another file runs.
#ifndef CORE_DETAIL_ZTINSTANCEHOLDER_H_
#define CORE_DETAIL_ZTINSTANCEHOLDER_H_

template <class T>
class ztInstanceHolder {
 public:
  constexpr ztInstanceHolder() = default;
  ztInstanceHolder(const ztInstanceHolder&) = delete;
  ztInstanceHolder& operator=(const ztInstanceHolder&) = delete;
  ~ztInstanceHolder() { Set(nullptr); }

  T* Get() const { return m_p; }
  // Deletes the object held if it is another one (while it is still held), then holds p.
  void Set(T* p) {
    if (m_p != p) delete m_p;
    m_p = p;
  }
  // Stops holding the object without deleting it.
  T* Take() {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }

 private:
  T* m_p = nullptr;
};

#endif  // CORE_DETAIL_ZTINSTANCEHOLDER_H_
