// ztSpellResult, the component of the outcome of checking one word: it owns the engine's
// result and keeps the speller component that made it alive.
#ifndef SERVICES_SPELL_ZTSPELLRESULT_H_
#define SERVICES_SPELL_ZTSPELLRESULT_H_

#include <memory>

#include "modules/speller/ZTSpellResult.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "services/common/ztServiceComponent.h"
#include "services/spell/ztISpellResult.h"

class ztSpellResult final : public ztServiceComponent<ztISpellResult> {
 public:
  static constexpr nsCID kCID = {
      0xe27225bf, 0x0c14, 0x49ea, {0x83, 0x7b, 0x54, 0x63, 0xea, 0x89, 0x66, 0x4d}};

  NS_DECL_ZTISPELLRESULT

 private:
  ~ztSpellResult() override = default;

  std::unique_ptr<ZTSpellResult> m_pResult;
  nsCOMPtr<nsISupports> m_speller;
};

#endif  // SERVICES_SPELL_ZTSPELLRESULT_H_
