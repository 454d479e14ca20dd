// ztLowerCaser: lower-cases texts through the platform's case conversion, obtained on first
// use and released when the platform announces "xpcom-shutdown".
#ifndef SERVICES_ZTAUTOCOMPLETE_ZTLOWERCASER_H_
#define SERVICES_ZTAUTOCOMPLETE_ZTLOWERCASER_H_

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsICaseConversion.h"
#include "platform/xpcom/nsIObserver.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"

class ztLowerCaser final : public ztSupports<nsIObserver> {
 public:
  NS_DECL_NSIOBSERVER

  nsresult Lower(const ztUTF16String& text, ztUTF16String* lower);

 private:
  ~ztLowerCaser() override = default;

  nsCOMPtr<nsICaseConversion> m_conversion;
};

#endif  // SERVICES_ZTAUTOCOMPLETE_ZTLOWERCASER_H_
