// ztAttachement, the service keeping the items attached to keys in a text file, by default
// "attachement.txt" in the profile directory. The file is replaced whole after each change
// while auto-save is on, through a temporary file renamed over it.
#ifndef SERVICES_ENCLOSURES_ZTATTACHEMENT_H_
#define SERVICES_ENCLOSURES_ZTATTACHEMENT_H_

#include "platform/xpcom/nsCOMPtr.h"
#include "services/common/ztServiceComponent.h"
#include "services/enclosures/ztAttachementStore.h"
#include "services/enclosures/ztIAttachement.h"

class ztAttachement final : public ztServiceComponent<ztIAttachement> {
 public:
  static constexpr const nsCID& kCID = ztIAttachement::kIID;

  NS_DECL_ZTIATTACHEMENT

 private:
  ~ztAttachement() override = default;
  // Loads the default file when no file is chosen yet.
  nsresult EnsureFile();
  // Chooses file and adds its lines to the store. A missing file loads nothing; auto-save
  // is on afterwards only when the load succeeded, so an unreadable file is never replaced.
  nsresult Load(nsIFile* file);
  nsresult Save();
  typedef void (ztAttachementStore::*StoreChange)(const std::string& key, const std::string& text);
  // Refuses a key or text the file cannot hold, loads the store when needed, makes the change
  // and saves when auto-save is on.
  nsresult Change(const char* key, const char* text, StoreChange change);

  ztAttachementStore m_store;
  PRBool m_bAutoSave = PR_FALSE;
  nsCOMPtr<nsIFile> m_file;
};

#endif  // SERVICES_ENCLOSURES_ZTATTACHEMENT_H_
