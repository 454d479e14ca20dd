/*
 * Keeps the user's profiles as sibling folders of the directory service's profile directory.
 * InitComponent splits that directory's path into the parent folder (m_sRoot) and the current
 * profile's folder name (m_sCurrent), so it must run first, since every other method builds paths
 * as m_sRoot + "/" + name. Names lists the valid subfolders in sorted order. CreateProfile and
 * SelectProfile check a name with ValidName, then make its folder or point the directory service
 * at it. ShowManager joins these steps: it runs the dialog, creates the chosen profile when it is
 * missing and selects it.
 */
#include "platform/startup/ztProfileManager.h"

#include <prio.h>

#include <algorithm>
#include <cstring>

#include "platform/startup/ztProfileDialog.h"
#include "platform/startup/ztServiceLookup.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztPlatformContracts.h"

namespace {

// The longest profile name ValidName accepts, in bytes.
constexpr size_t kMaxNameLength = 64;

// True only when path exists and is a directory; a missing path, a failed stat and a plain file
// all give false.
bool IsFolder(const std::string& path) {
  PRFileInfo64 info;
  return PR_GetFileInfo64(path.c_str(), &info) == PR_SUCCESS && info.type == PR_FILE_DIRECTORY;
}

}  // namespace

// Example: a profile directory of "/data/profiles/work" gives root "/data/profiles" and current
// "work".
nsresult ztProfileManager::InitComponent() {
  const std::string full = ztDirectoryPath(NS_APP_USER_PROFILE_50_DIR);
  // Empty when there is no directory service or it knows no profile directory.
  if (full.empty()) return NS_ERROR_NOT_INITIALIZED;
  const size_t slash = full.rfind('/');
  if (slash == std::string::npos) return NS_ERROR_FILE_UNRECOGNIZED_PATH;
  m_sRoot = full.substr(0, slash);
  m_sCurrent = full.substr(slash + 1);
  return NS_OK;
}

// Rejects an empty name, more than 64 bytes, a leading '.' (which also excludes "." and "..") and
// any '/' or NUL, so a valid name always denotes one folder directly under m_sRoot.
bool ztProfileManager::ValidName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxNameLength && name[0] != '.' &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// An unopenable root gives an empty list; entries that are not valid names or not folders are
// skipped. The sort gives the dialog and GetProfileList the same order.
std::vector<std::string> ztProfileManager::Names() const {
  std::vector<std::string> names;
  if (PRDir* dir = PR_OpenDir(m_sRoot.c_str())) {
    // PR_SKIP_BOTH leaves out "." and "..".
    while (PRDirEntry* entry = PR_ReadDir(dir, PR_SKIP_BOTH)) {
      if (ValidName(entry->name) && IsFolder(m_sRoot + "/" + entry->name)) {
        names.push_back(entry->name);
      }
    }
    PR_CloseDir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An existing folder counts as success, so ShowManager can pass a chosen name whether or not the
// profile exists yet; a new folder gets mode 0700, readable by the owner only.
nsresult ztProfileManager::CreateProfile(const char* name) {
  if (!name || !ValidName(name)) return NS_ERROR_INVALID_ARG;
  const std::string path = m_sRoot + "/" + name;
  if (IsFolder(path)) return NS_OK;
  return PR_MkDir(path.c_str(), 0700) == PR_SUCCESS ? NS_OK : NS_ERROR_FILE_ACCESS_DENIED;
}

// The folder must exist before the directory service is changed, and m_sCurrent changes only when
// Set succeeds, so it keeps naming the folder "ProfD" points at.
nsresult ztProfileManager::SelectProfile(const char* name) {
  if (!name || !ValidName(name)) return NS_ERROR_INVALID_ARG;
  const std::string path = m_sRoot + "/" + name;
  if (!IsFolder(path)) return NS_ERROR_FILE_NOT_FOUND;
  nsCOMPtr<nsIProperties> directories = ztServiceOf<nsIProperties>(ZT_DIRECTORY_SERVICE_CONTRACTID);
  nsCOMPtr<nsILocalFile> file = ztLocalFile::FromPath(path);
  if (!directories || !file) return NS_ERROR_NOT_INITIALIZED;
  nsresult rv = directories->Set(NS_APP_USER_PROFILE_50_DIR, file.get());
  if (NS_SUCCEEDED(rv)) m_sCurrent = name;
  return rv;
}

nsresult ztProfileManager::GetCurrentProfile(nsACString& name) {
  return ztSetCString(name, m_sCurrent);
}

// The caller owns the array and each string. The array has room for one pointer more than there
// are names, so an empty list still gets a non-null array and count 0.
nsresult ztProfileManager::GetProfileList(PRUint32* count, char*** names) {
  if (!count || !names) return NS_ERROR_NULL_POINTER;
  const std::vector<std::string> list = Names();
  *count = 0;
  *names = static_cast<char**>(NS_Alloc(sizeof(char*) * (list.size() + 1)));
  if (!*names) return NS_ERROR_OUT_OF_MEMORY;
  for (const std::string& entry : list) {
    char* copy = static_cast<char*>(nsMemory::Clone(entry.c_str(), entry.size() + 1));
    // When a copy fails, the strings made so far are freed in reverse order, then the array,
    // leaving *count at 0 and *names null.
    if (!copy) {
      while (*count) NS_Free((*names)[--*count]);
      NS_Free(*names);
      *names = nullptr;
      return NS_ERROR_OUT_OF_MEMORY;
    }
    (*names)[(*count)++] = copy;
  }
  return NS_OK;
}

// *chosen is false both on cancel, which returns NS_OK, and when creating or selecting fails,
// which returns that error.
nsresult ztProfileManager::ShowManager(PRBool* chosen) {
  if (!chosen) return NS_ERROR_NULL_POINTER;
  std::string name;
  *chosen = PR_FALSE;
  if (!ztRunProfileDialog(Names(), m_sCurrent, &name)) return NS_OK;
  nsresult rv = CreateProfile(name.c_str());
  if (NS_SUCCEEDED(rv)) rv = SelectProfile(name.c_str());
  *chosen = NS_SUCCEEDED(rv);
  return rv;
}
