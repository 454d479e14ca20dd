// ztGenericFactory, the factory and class-info object of one row of a module descriptor.
#ifndef PLATFORM_XPCOM_ZTGENERICFACTORY_H_
#define PLATFORM_XPCOM_ZTGENERICFACTORY_H_

#include "platform/xpcom/nsIFactory.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztSupports.h"

class ztGenericFactory final : public ztSupports<nsIFactory, nsIClassInfo> {
 public:
  explicit ztGenericFactory(const nsModuleComponentInfo* info) : m_pInfo(info) {}

  NS_DECL_NSIFACTORY
  NS_DECL_NSICLASSINFO

 private:
  ~ztGenericFactory() override;

  const nsModuleComponentInfo* m_pInfo;
};

#endif  // PLATFORM_XPCOM_ZTGENERICFACTORY_H_
