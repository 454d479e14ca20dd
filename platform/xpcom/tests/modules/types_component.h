// The component of ztITestTypes in the platform's test library ("@test/types;1").
#ifndef PLATFORM_XPCOM_TESTS_MODULES_TYPES_COMPONENT_H_
#define PLATFORM_XPCOM_TESTS_MODULES_TYPES_COMPONENT_H_

#include "platform/xpcom/tests/ztITestTypes.h"
#include "platform/xpcom/ztSupports.h"

class ztTestTypes final : public ztSupports<ztITestTypes> {
 public:
  NS_DECL_ZTITESTTYPES

 private:
  PRInt32 m_number = 0;
};

#endif  // PLATFORM_XPCOM_TESTS_MODULES_TYPES_COMPONENT_H_
