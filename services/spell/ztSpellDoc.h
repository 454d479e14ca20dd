// ztSpellDoc, the component checking running text: it owns the engine's document checker and
// keeps the speller component that made it alive.
#ifndef SERVICES_SPELL_ZTSPELLDOC_H_
#define SERVICES_SPELL_ZTSPELLDOC_H_

#include <memory>

#include "modules/speller/ZTSpellerDoc.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "services/common/ztServiceComponent.h"
#include "services/spell/ztISpellDoc.h"

class ztSpellDoc final : public ztServiceComponent<ztISpellDoc> {
 public:
  static constexpr nsCID kCID = {
      0xf8f88155, 0xa7c5, 0x47fd, {0x82, 0x15, 0x31, 0x93, 0x86, 0x6a, 0x53, 0x84}};

  NS_DECL_ZTISPELLDOC

 private:
  ~ztSpellDoc() override = default;

  nsCOMPtr<nsISupports> m_speller;
  std::unique_ptr<ZTSpellerDoc> m_pDoc;
  long m_lOffset = 0;
  long m_lLength = 0;
};

#endif  // SERVICES_SPELL_ZTSPELLDOC_H_
