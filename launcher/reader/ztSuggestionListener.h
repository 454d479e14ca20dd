// ztSuggestionListener, the listener the reader window hands an autocomplete session: it keeps
// the last suggestions as JSON text, read in the same gateway batch as the look-up.
#ifndef LAUNCHER_READER_ZTSUGGESTIONLISTENER_H_
#define LAUNCHER_READER_ZTSUGGESTIONLISTENER_H_

#include <string>

#include "launcher/reader/ztISuggestionListener.h"
#include "services/common/ztServiceComponent.h"

class ztSuggestionListener final : public ztServiceComponent<ztISuggestionListener> {
 public:
  static constexpr const nsCID& kCID = ztISuggestionListener::kIID;

  NS_DECL_NSIAUTOCOMPLETELISTENER
  NS_DECL_ZTISUGGESTIONLISTENER

 private:
  ~ztSuggestionListener() override = default;
  nsresult Keep(nsIAutoCompleteResults* results);

  PRInt32 m_iStatus = -1;
  std::string m_json = R"({"default":-1,"items":[]})";
};

#endif  // LAUNCHER_READER_ZTSUGGESTIONLISTENER_H_
