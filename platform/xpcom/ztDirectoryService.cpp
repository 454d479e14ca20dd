/*
 * Answers directory keys with nsIFile objects held in a map. Get looks the key up, makes the two
 * known defaults on first request through MakeDefault, caches them, and returns a clone. Set
 * stores a clone of the given file, Has also reports the two default keys before they are made,
 * and Undefine forgets only what is stored.
 */
#include "platform/xpcom/ztDirectoryService.h"

#include <prenv.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "platform/xpcom/ztLocalFile.h"
#include "platform/xpcom/ztPlatformContracts.h"

std::string ztDirectoryService::ProgramDirectory() {
  char buffer[4096];
  // readlink does not end the text with a NUL, so its count n sets the string's length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  std::string path(buffer, n);
  const size_t slash = path.rfind('/');
  // For "/usr/bin/prog" the result is "/usr/bin"; for "/prog" the slash is at 0 and the result is
  // "/".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ztDirectoryService::DefaultProfileDirectory() {
  const char* data = PR_GetEnv("XDG_DATA_HOME");
  std::string base;
  // XDG_DATA_HOME is used only when it is an absolute path.
  if (data && data[0] == '/') {
    base = data;
  } else {
    const char* home = PR_GetEnv("HOME");
    base = std::string(home ? home : "") + "/.local/share";
  }
  const char* profile = PR_GetEnv("ZT_PROFILE");
  // Only a non-empty name that does not start with '.' and has no '/' is used, so the profile
  // stays one directory under "profiles"; "../x" gives "default".
  const bool plain = profile && *profile && profile[0] != '.' && !std::strchr(profile, '/');
  return base + "/ztreader/profiles/" + (plain ? profile : "default");
}

nsIFile* ztDirectoryService::MakeDefault(const std::string& key) {
  std::string path;
  if (key == NS_XPCOM_CURRENT_PROCESS_DIR) path = ProgramDirectory();
  if (key == NS_APP_USER_PROFILE_50_DIR) path = DefaultProfileDirectory();
  if (path.empty()) return nullptr;
  nsCOMPtr<nsILocalFile> file = ztLocalFile::FromPath(path);
  if (file && key == NS_APP_USER_PROFILE_50_DIR) {
    // The outcome of creating the directory (mode 0700) is not checked: the file is returned
    // either way.
    file->Create(ztLocalFile::DIRECTORY_TYPE, 0700);
  }
  return file.forget();
}

nsresult ztDirectoryService::Get(const char* prop, const nsIID& iid, void** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  if (!prop) return NS_ERROR_INVALID_ARG;
  auto it = m_files.find(prop);
  if (it == m_files.end()) {
    nsIFile* made = MakeDefault(prop);
    if (!made) return NS_ERROR_FAILURE;
    it = m_files.emplace(prop, made).first;
    // The map's reference now keeps the file, so the one handed over by MakeDefault is dropped.
    made->Release();
  }
  nsCOMPtr<nsIFile> copy;
  // Callers get a clone, so changes they make to it do not touch the stored file.
  nsresult rv = it->second->Clone(getter_AddRefs(copy));
  return NS_FAILED(rv) ? rv : copy->QueryInterface(iid, result);
}

nsresult ztDirectoryService::Set(const char* prop, nsISupports* value) {
  if (!prop) return NS_ERROR_INVALID_ARG;
  nsCOMPtr<nsIFile> file;
  if (NS_FAILED(file.QueryFrom(value))) return NS_ERROR_INVALID_ARG;
  nsCOMPtr<nsIFile> copy;
  nsresult rv = file->Clone(getter_AddRefs(copy));
  if (NS_SUCCEEDED(rv)) m_files[prop] = copy;
  return rv;
}

nsresult ztDirectoryService::Has(const char* prop, PRBool* result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = prop && (m_files.count(prop) || std::string(prop) == NS_XPCOM_CURRENT_PROCESS_DIR ||
                     std::string(prop) == NS_APP_USER_PROFILE_50_DIR);
  return NS_OK;
}

nsresult ztDirectoryService::Undefine(const char* prop) {
  if (!prop) return NS_ERROR_INVALID_ARG;
  // Undefining a default key removes only the stored file; the next Get makes the default again.
  return m_files.erase(prop) ? NS_OK : NS_ERROR_FAILURE;
}
