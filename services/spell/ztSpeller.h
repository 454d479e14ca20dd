// ztSpeller, the spelling component: an engine speller for one language, with dictionaries
// found below the application's directory unless an absolute path names them. The personal
// word lists are written when the component goes.
#ifndef SERVICES_SPELL_ZTSPELLER_H_
#define SERVICES_SPELL_ZTSPELLER_H_

#include "modules/speller/ZTSpeller.h"
#include "services/common/ztServiceComponent.h"
#include "services/spell/ztISpeller.h"

class ztSpeller final : public ztServiceComponent<ztISpeller> {
 public:
  static constexpr nsCID kCID = {
      0x53a2bf4d, 0xeb3b, 0x4de4, {0xa2, 0xb3, 0x2a, 0xc8, 0x36, 0xfe, 0xf7, 0x84}};

  NS_DECL_ZTISPELLER
  // The platform's completion of a new component, beside the interface's Init(language).
  using ztServiceComponent<ztISpeller>::Init;

 private:
  ~ztSpeller() override;

  PRBool m_bReady = PR_FALSE;
  ZTSpeller m_speller;
};

#endif  // SERVICES_SPELL_ZTSPELLER_H_
