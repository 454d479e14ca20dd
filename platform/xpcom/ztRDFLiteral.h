// ztRDFLiteral: an RDF literal, its text kept as UTF-16.
#ifndef PLATFORM_XPCOM_ZTRDFLITERAL_H_
#define PLATFORM_XPCOM_ZTRDFLITERAL_H_

#include <string>
#include <utility>

#include "platform/xpcom/nsIRDFLiteral.h"
#include "platform/xpcom/ztSupports.h"

// Reference counted through ztSupports. The private destructor stops outside code from deleting an
// instance directly or placing one on the stack.
class ztRDFLiteral final : public ztSupports<nsIRDFLiteral> {
 public:
  // The text is taken by value and moved into m_value.
  explicit ztRDFLiteral(std::basic_string<PRUnichar> value) : m_value(std::move(value)) {}
  NS_DECL_NSIRDFNODE
  NS_DECL_NSIRDFLITERAL

 private:
  ~ztRDFLiteral() override = default;

  std::basic_string<PRUnichar> m_value;
};

#endif  // PLATFORM_XPCOM_ZTRDFLITERAL_H_
