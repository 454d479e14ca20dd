// ztPrefService: the user's preferences (truth values, integers, texts by name), read from
// "prefs.json" in the profile directory when the service is made and saved there on
// SavePrefFile and at "xpcom-shutdown" when a value changed (docs/platform-files.md).
#ifndef PLATFORM_XPCOM_ZTPREFSERVICE_H_
#define PLATFORM_XPCOM_ZTPREFSERVICE_H_

#include <map>
#include <string>

#include "platform/xpcom/nsIObserver.h"
#include "platform/xpcom/nsIPrefBranch.h"
#include "platform/xpcom/nsIPrefService.h"
#include "platform/xpcom/ztSupports.h"

class ztPrefService final : public ztSupports<nsIPrefService, nsIPrefBranch, nsIObserver> {
 public:
  NS_DECL_NSIPREFSERVICE
  NS_DECL_NSIPREFBRANCH
  NS_DECL_NSIOBSERVER

  // The types GetPrefType answers.
  enum : PRInt32 { PREF_INVALID = 0, PREF_STRING = 1, PREF_INT = 2, PREF_BOOL = 3 };

  // Reads the profile's file and watches for "xpcom-shutdown".
  nsresult InitComponent();

 private:
  struct Value {
    PRInt32 type = PREF_INVALID;
    PRInt32 number = 0;  // the integer, or the truth value as 0 or 1
    std::string text;
  };

  ~ztPrefService() override = default;
  // The path of file, or of the profile's file when file is null; empty when unknown.
  static std::string PathOf(nsIFile* file);
  // The value of name when it has the type; NS_ERROR_UNEXPECTED otherwise.
  nsresult Find(const char* name, PRInt32 type, const Value** value) const;
  nsresult Store(const char* name, Value value);

  std::map<std::string, Value> m_values;
  bool m_bDirty = false;
};

#endif  // PLATFORM_XPCOM_ZTPREFSERVICE_H_
