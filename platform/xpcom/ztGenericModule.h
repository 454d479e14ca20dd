// ztGenericModule, the module NS_NewGenericModule2 makes from a library's static descriptor:
// registers the descriptor's classes and hands out one factory per class, which is also the
// class's class-info object (kept in the row's global slot while the module lives).
#ifndef PLATFORM_XPCOM_ZTGENERICMODULE_H_
#define PLATFORM_XPCOM_ZTGENERICMODULE_H_

#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztGenericFactory.h"
#include "platform/xpcom/ztSupports.h"

class ztGenericModule final : public ztSupports<nsIModule> {
 public:
  explicit ztGenericModule(const nsModuleInfo* info);

  NS_DECL_NSIMODULE

 private:
  ~ztGenericModule() override;
  // The factory of row index, made on first use.
  nsresult FactoryOf(PRUint32 index, nsIFactory** result);

  const nsModuleInfo* m_pInfo;
  std::vector<nsCOMPtr<nsIFactory>> m_factories;
};

#endif  // PLATFORM_XPCOM_ZTGENERICMODULE_H_
