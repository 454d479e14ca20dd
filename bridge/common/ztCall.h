// ztCall: a component operation as one engine call. Each parameter of the operation is
// adapted to the engine's parameter at its place (ztArgument): wide texts become UTF-8,
// component arguments are unwrapped at their interface level, integers become the engine's
// enumerations, and engine objects the call hands out come back wrapped as the out-parameter's
// interface. The engine code is mapped; every temporary is released whatever the outcome.
#ifndef BRIDGE_COMMON_ZTCALL_H_
#define BRIDGE_COMMON_ZTCALL_H_

#include <tuple>
#include <type_traits>

#include "bridge/common/ztBridge.h"

// The getter through which a component argument of interface I gives its engine object: a
// specialization per interface level (ZT_LEVEL).
template <class I>
struct ztLevel;

#define ZT_LEVEL(Name, EngineType)                                                         \
  template <>                                                                              \
  struct ztLevel<ztIX##Name> {                                                             \
    typedef EngineType Object;                                                             \
    static constexpr nsresult (ztIX##Name::*kGetter)(Object**) = &ztIX##Name::GetZT##Name; \
  }

// A component argument the operation accepts as null: the engine then gets null.
template <class I>
struct ztOptional {
  I* m_pArgument;
};
template <class I>
ztOptional<I> ztMayBeNull(I* argument) {
  return {argument};
}

// A narrow text the operation requires (NS_ERROR_INVALID_ARG when null).
struct ztRequiredText {
  const char* m_pText;
};
inline ztRequiredText ztRequired(const char* text) {
  return {text};
}

template <class T>
constexpr bool ztIsOutPointer = std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>;

// How an operation's parameter of type B reaches the engine's parameter of type E: Status()
// before the call, Get() as the engine's argument, Finish() after the call.
template <class B, class E, class = void>
class ztArgument;

// Numbers and narrow texts pass unchanged.
template <class T>
class ztArgument<T, T, std::enable_if_t<!ztIsOutPointer<T>>> {
 public:
  explicit ztArgument(T value) : m_value(value) {}
  nsresult Status() const { return NS_OK; }
  T Get() const { return m_value; }
  void Finish(nsresult&) {}

 private:
  T m_value;
};

// An out-parameter of the engine's own type is required.
template <class T>
class ztArgument<T*, T*, std::enable_if_t<!std::is_const_v<T>>> {
 public:
  explicit ztArgument(T* out) : m_pOut(out) {}
  nsresult Status() const { return m_pOut ? NS_OK : NS_ERROR_INVALID_ARG; }
  T* Get() const { return m_pOut; }
  void Finish(nsresult&) {}

 private:
  T* m_pOut;
};

// The largest enumerator of an engine enumeration that crosses as an integer (a
// specialization per enumeration, beside its interface levels in ztLevels.h).
template <class E>
struct ztEnumLimit;

// Lookup modes and operators cross as integers. The values an enumeration can hold (0 to the
// next power of two above its largest enumerator, less one) reach the engine, which judges
// them; any other integer is no value of it and is refused with the engine's code for an
// invalid argument (1) before it becomes one.
template <class E>
class ztArgument<PRInt32, E, std::enable_if_t<std::is_enum_v<E>>> {
 public:
  explicit ztArgument(PRInt32 value) : m_bValid(value >= 0 && value <= Mask()) {
    if (m_bValid) m_value = static_cast<E>(value);
  }
  nsresult Status() const { return m_bValid ? NS_OK : ztMapResult(1); }
  E Get() const { return m_value; }
  void Finish(nsresult&) {}

 private:
  static constexpr PRInt32 Mask() {
    PRInt32 mask = 1;
    while (mask < ztEnumLimit<E>::kMax) mask = mask * 2 + 1;
    return mask;
  }
  bool m_bValid;
  E m_value{};
};

template <class E>
class ztArgument<PRInt32*, E*, std::enable_if_t<std::is_enum_v<E>>> {
 public:
  explicit ztArgument(PRInt32* out) : m_pOut(out) {}
  nsresult Status() const { return m_pOut ? NS_OK : NS_ERROR_INVALID_ARG; }
  E* Get() { return &m_value; }
  void Finish(nsresult& rv) {
    if (NS_SUCCEEDED(rv)) *m_pOut = m_value;
  }

 private:
  PRInt32* m_pOut;
  E m_value{};
};

template <>
class ztArgument<ztRequiredText, const char*> {
 public:
  explicit ztArgument(ztRequiredText text) : m_pText(text.m_pText) {}
  nsresult Status() const { return m_pText ? NS_OK : NS_ERROR_INVALID_ARG; }
  const char* Get() const { return m_pText; }
  void Finish(nsresult&) {}

 private:
  const char* m_pText;
};

// A wide text is required and reaches the engine as UTF-8.
template <>
class ztArgument<const PRUnichar*, const char*> {
 public:
  explicit ztArgument(const PRUnichar* text) : m_text(text ? text : kEmpty) {
    m_status = text ? m_text.Status() : NS_ERROR_INVALID_ARG;
  }
  nsresult Status() const { return m_status; }
  const char* Get() const { return m_text.get(); }
  void Finish(nsresult&) {}

 private:
  static constexpr PRUnichar kEmpty[1] = {0};
  ztUTF8Text m_text;
  nsresult m_status;
};

// A text the engine keeps comes back as a new UTF-16 copy.
template <>
class ztArgument<PRUnichar**, const char**> {
 public:
  explicit ztArgument(PRUnichar** out) : m_pOut(out) {}
  nsresult Status() const { return m_pOut ? NS_OK : NS_ERROR_INVALID_ARG; }
  const char** Get() { return &m_pText; }
  void Finish(nsresult& rv) {
    if (NS_SUCCEEDED(rv)) rv = ztCopyUTF16(m_pText, m_pOut);
  }

 private:
  PRUnichar** m_pOut;
  const char* m_pText = nullptr;
};

// A component argument, unwrapped through the getter of its level; required unless it comes
// as ztOptional.
template <class I, class E>
class ztComponentArgument {
 public:
  ztComponentArgument(I* argument, bool optional) {
    m_status =
        optional && !argument ? NS_OK : UnwrapZTObject(argument, ztLevel<I>::kGetter, &m_pObject);
  }
  ztComponentArgument(const ztComponentArgument&) = delete;
  ztComponentArgument& operator=(const ztComponentArgument&) = delete;
  ~ztComponentArgument() { ztRelease(m_pObject); }
  nsresult Status() const { return m_status; }
  E Get() const { return m_pObject; }
  void Finish(nsresult&) {}

 private:
  nsresult m_status;
  typename ztLevel<I>::Object* m_pObject = nullptr;
};

template <class I, class E>
class ztArgument<I*, E, std::enable_if_t<std::is_base_of_v<ztIXRefCount, I>>>
    : public ztComponentArgument<I, E> {
 public:
  explicit ztArgument(I* argument) : ztComponentArgument<I, E>(argument, false) {}
};

template <class I, class E>
class ztArgument<ztOptional<I>, E> : public ztComponentArgument<I, E> {
 public:
  explicit ztArgument(ztOptional<I> argument)
      : ztComponentArgument<I, E>(argument.m_pArgument, true) {}
};

// An engine object handed out comes back as the component of its class, asked for I.
template <class I, class E>
class ztArgument<I**, E**, std::enable_if_t<std::is_base_of_v<ztIXRefCount, I>>> {
 public:
  explicit ztArgument(I** out) : m_pOut(out) {
    if (m_pOut) *m_pOut = nullptr;
  }
  ztArgument(const ztArgument&) = delete;
  ztArgument& operator=(const ztArgument&) = delete;
  ~ztArgument() { ztRelease(m_pObject); }
  nsresult Status() const { return m_pOut ? NS_OK : NS_ERROR_INVALID_ARG; }
  E** Get() { return &m_pObject; }
  void Finish(nsresult& rv) {
    if (NS_FAILED(rv)) return;
    E* object = m_pObject;
    m_pObject = nullptr;
    rv = WrapZTObject(object, I::kIID, reinterpret_cast<void**>(m_pOut));
  }

 private:
  I** m_pOut;
  E* m_pObject = nullptr;
};

// The parameter types of an engine operation: a method of the engine class, or a function
// (a lambda) whose first parameter is the engine object.
template <class M>
struct ztMethodParameters;
template <class R, class C, class... E>
struct ztMethodParameters<R (C::*)(E...)> {
  typedef std::tuple<E...> Parameters;
};
template <class R, class C, class... E>
struct ztMethodParameters<R (C::*)(E...) const> {
  typedef std::tuple<E...> Parameters;
};
template <class M>
struct ztFunctionParameters;
template <class R, class L, class O, class... E>
struct ztFunctionParameters<R (L::*)(O*, E...) const> {
  typedef std::tuple<E...> Parameters;
};
template <class F, bool = std::is_member_function_pointer_v<F>>
struct ztEngineCall : ztMethodParameters<F> {};
template <class F>
struct ztEngineCall<F, false> : ztFunctionParameters<decltype(&F::operator())> {};

// The overload of an engine method that takes the parameters P, for Call.
template <class... P, class C>
constexpr auto ztOverload(int (C::*method)(P...)) {
  return method;
}
template <class... P, class C>
constexpr auto ztOverload(int (C::*method)(P...) const) {
  return method;
}

template <class Object, class F, class... E>
int ztInvokeEngine(Object* object, F f, E... arguments) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    if constexpr (std::is_void_v<decltype((object->*f)(arguments...))>) {
      (object->*f)(arguments...);
      return 0;
    } else {
      return (object->*f)(arguments...);
    }
  } else {
    return f(object, arguments...);
  }
}

template <class Object, class F, class... E, class... B>
nsresult ztCallAdapted(Object* object, F f, std::tuple<E...>*, B... arguments) {
  static_assert(sizeof...(E) == sizeof...(B), "one parameter per engine parameter");
  std::tuple<ztArgument<B, E>...> adapted(arguments...);
  nsresult rv = NS_OK;
  std::apply([&rv](auto&... a) { ((rv = NS_FAILED(rv) ? rv : a.Status()), ...); }, adapted);
  if (NS_SUCCEEDED(rv)) {
    rv = ztMapResult(std::apply(
        [object, f](auto&... a) { return ztInvokeEngine(object, f, a.Get()...); }, adapted));
  }
  std::apply([&rv](auto&... a) { (a.Finish(rv), ...); }, adapted);
  return rv;
}

// Calls f on object (NS_ERROR_INVALID_ARG for an empty component) with the operation's
// arguments adapted to f's parameters.
template <class Object, class F, class... B>
nsresult ztCall(Object* object, F f, B... arguments) {
  if (!object) return NS_ERROR_INVALID_ARG;
  return ztCallAdapted(object, f, static_cast<typename ztEngineCall<F>::Parameters*>(nullptr),
                       arguments...);
}

#endif  // BRIDGE_COMMON_ZTCALL_H_
