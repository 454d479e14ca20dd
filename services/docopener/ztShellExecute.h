// ztShellExecute, the service that opens documents and web addresses with an outside
// application: the first program of the target's group found on the search path, else
// "xdg-open", started in the background with the target as one argument.
#ifndef SERVICES_DOCOPENER_ZTSHELLEXECUTE_H_
#define SERVICES_DOCOPENER_ZTSHELLEXECUTE_H_

#include "services/common/ztServiceComponent.h"
#include "services/docopener/ztIShellExecute.h"

class ztShellExecute final : public ztServiceComponent<ztIShellExecute> {
 public:
  static constexpr nsCID kCID = {
      0xbf09001d, 0xf43f, 0x40c9, {0x8b, 0x73, 0x23, 0x29, 0xf7, 0x89, 0x29, 0xb9}};

  NS_DECL_ZTISHELLEXECUTE

 private:
  ~ztShellExecute() override = default;
};

#endif  // SERVICES_DOCOPENER_ZTSHELLEXECUTE_H_
