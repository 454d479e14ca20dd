// ztCallFrame: one call of a scriptable method with arguments given as JSON. It converts the
// script's arguments into the method's variants (checking every type and range), calls the
// invoker, and writes the results back as JSON, handing interfaces out as new handles.
#ifndef PLATFORM_XPCOM_ZTCALLFRAME_H_
#define PLATFORM_XPCOM_ZTCALLFRAME_H_

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/ztHandleTable.h"
#include "platform/xpcom/ztInterfaceInfo.h"
#include "platform/xpcom/ztJSONValue.h"
#include "platform/xpcom/ztJSONWriter.h"
#include "platform/xpcom/ztUTF16.h"

class ztCallFrame {
 public:
  // The longest array a script may pass.
  static const size_t kMaxArray = 1 << 16;

  ztCallFrame(const ztMethodInfo& method, ztHandleTable* handles);
  ~ztCallFrame();
  ztCallFrame(const ztCallFrame&) = delete;
  ztCallFrame& operator=(const ztCallFrame&) = delete;

  // args are the in-parameters in order, without the sizes of arrays (taken from the arrays).
  // NS_ERROR_INVALID_ARG and *error when they do not fit the method.
  nsresult SetArguments(const std::vector<ztJSONValue>& args, std::string* error);
  // Calls the method on self, the object as the interface that declares it.
  nsresult Invoke(void* self);
  // Writes the out-parameters (after a successful call) as an object of members by name,
  // freeing them on the way.
  void TakeResults(ztJSONWriter* out);

 private:
  // Whether parameter i is the size of an array parameter.
  bool IsSize(PRUint32 i) const;
  nsresult SetIn(PRUint32 i, const ztJSONValue& value, std::string* error);
  nsresult SetArray(PRUint32 i, const ztJSONValue& value, std::string* error);
  // A text into the string, wide string or container parameter i; false for another value.
  bool SetText(PRUint32 i, const ztJSONValue& value);
  // The handle of value, as the interface of parameter i (null stays null).
  nsresult SetInterface(PRUint32 i, const ztJSONValue& value, std::string* error);
  // Reads the IID named by an interface name or the text of an identifier.
  nsresult SetIID(const ztJSONValue& value, const nsIID** iid, std::string* error);
  // Prepares the containers of out strings.
  void PrepareOut(PRUint32 i);
  // Writes the value of out-parameter i; frees what it held.
  void Take(PRUint32 i, ztJSONWriter* out);
  void TakeElement(ztParamKind kind, void* array, PRUint32 index, ztJSONWriter* out);

  const ztMethodInfo& m_method;
  ztHandleTable* m_pHandles;
  std::vector<ztVariant> m_args;
  std::list<std::string> m_narrow;
  std::list<ztUTF16String> m_wide;
  std::list<nsID> m_iids;
  std::list<std::vector<PRUint32>> m_words;
  std::list<std::vector<const void*>> m_pointers;
  std::vector<std::unique_ptr<nsString>> m_strings;
  std::vector<std::unique_ptr<nsCString>> m_cstrings;
  std::vector<nsCOMPtr<nsISupports>> m_interfaces;
  // Set while results nobody will read are freed: no handles are made for them.
  bool m_bDiscarding = false;
};

#endif  // PLATFORM_XPCOM_ZTCALLFRAME_H_
