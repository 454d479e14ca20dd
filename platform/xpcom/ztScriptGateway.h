// ztScriptGateway: how scripts call components. A request is one call (a JSON object) or a
// batch (a JSON array of calls); the answer is one JSON result per call. A call names its
// target (a handle, or a contract ID for a new instance or a service), an interface and a
// method or attribute with its arguments; objects handed to the script become handles it
// releases when done. Every fault of the request is answered with a status, never a crash.
// The protocol is described in docs/script-gateway.md.
#ifndef PLATFORM_XPCOM_ZTSCRIPTGATEWAY_H_
#define PLATFORM_XPCOM_ZTSCRIPTGATEWAY_H_

#include <string>

#include "platform/xpcom/ztHandleTable.h"

class NS_COM ztScriptGateway {
 public:
  // The most calls one batch may hold, and the deepest nesting of a request.
  static const size_t kMaxBatch = 10000;
  static const int kMaxDepth = 32;

  ztScriptGateway() = default;
  ztScriptGateway(const ztScriptGateway&) = delete;
  ztScriptGateway& operator=(const ztScriptGateway&) = delete;

  std::string Call(const std::string& request);
  // The number of handles the scripts hold.
  size_t HandleCount() const { return m_handles.Size(); }

 private:
  ztHandleTable m_handles;
};

#endif  // PLATFORM_XPCOM_ZTSCRIPTGATEWAY_H_
