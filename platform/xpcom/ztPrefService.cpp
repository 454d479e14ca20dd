/*
 * Keeps the user's preferences in memory, mapped from name to a typed value. The values are read
 * from prefs.json in the profile directory when the component is initialised, and are written back
 * as indented JSON through a temporary file. Each setter and each effective clear sets m_bDirty.
 * Saving to the profile file clears m_bDirty, and at "xpcom-shutdown" a dirty set is saved. A
 * getter succeeds only when the stored type matches the one it asks for.
 */
#include "platform/xpcom/ztPrefService.h"

#include <plstr.h>
#include <prio.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPlatformLog.h"

namespace {

const char kFileName[] = "prefs.json";
// A preferences file is small; anything larger (or not a plain file) is not one.
const PRInt64 kMaxFileSize = 1 << 20;

// Writes text to path through a temporary file beside it renamed into place.
bool WriteAtomically(const std::string& path, const std::string& text) {
  // The process ID in the temporary name keeps two processes writing the same file from sharing
  // one temporary file.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fflush is always called, but fsync runs only when every earlier step worked, so the data is on
  // disk before the rename makes it visible.
  ok = (std::fflush(out) == 0) && ok && fsync(fileno(out)) == 0;
  ok = (std::fclose(out) == 0) && ok;
  // On any failure the temporary file is removed and the file at path is left as it was.
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

}  // namespace

// A missing or unreadable file is not an error here: the service starts with whatever
// ReadUserPrefs left, which is empty at first. If the observer service is missing, nothing is
// saved at shutdown.
nsresult ztPrefService::InitComponent() {
  ReadUserPrefs(nullptr);
  nsCOMPtr<nsIObserverService> observers;
  if (NS_SUCCEEDED(ztGetService(ZT_OBSERVER_SERVICE_CONTRACTID, NS_GET_IID(nsIObserverService),
                                getter_VoidRefs(observers)))) {
    observers->AddObserver(this, "xpcom-shutdown", PR_FALSE);
  }
  return NS_OK;
}

std::string ztPrefService::PathOf(nsIFile* file) {
  nsCOMPtr<nsIFile> profile;
  // With a null file, the path is built as the profile directory from the directory service plus
  // kFileName. Any failure along the way yields an empty path, and callers turn that into
  // NS_ERROR_FILE_NOT_FOUND.
  if (!file) {
    nsCOMPtr<nsIProperties> directories;
    if (NS_FAILED(ztGetService(ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties),
                               getter_VoidRefs(directories))) ||
        NS_FAILED(directories->Get(NS_APP_USER_PROFILE_50_DIR, NS_GET_IID(nsIFile),
                                   getter_VoidRefs(profile))) ||
        NS_FAILED(profile->AppendNative(nsCString(kFileName)))) {
      return std::string();
    }
    file = profile.get();
  }
  nsCString path;
  return NS_SUCCEEDED(file->GetNativePath(path)) ? std::string(path.get()) : std::string();
}

nsresult ztPrefService::ReadUserPrefs(nsIFile* file) {
  const std::string path = PathOf(file);
  if (path.empty()) return NS_ERROR_FILE_NOT_FOUND;
  std::map<std::string, Value> values;
  PRFileInfo64 info;
  // A file that does not exist gives an empty map, so the read succeeds and clears every value.
  if (PR_GetFileInfo64(path.c_str(), &info) == PR_SUCCESS) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // When the file is not a plain file or is larger than 1 MiB, text stays empty, the parse
    // fails, and the read is refused.
    if (info.type == PR_FILE_FILE && info.size <= kMaxFileSize && in) text << in.rdbuf();
    // This parse never throws; malformed input becomes a discarded value, which is not an object.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
      ztPlatformLog("[ztPrefService::ReadUserPrefs] '%s' is not a preferences file: ignored",
                    path.c_str());
      return NS_ERROR_FAILURE;
    }
    for (auto& item : doc.items()) {
      Value v;
      if (item.value().is_boolean()) {
        v.type = PREF_BOOL, v.number = item.value().get<bool>() ? 1 : 0;
      } else if (item.value().is_number_integer() &&
                 item.value().get<long long>() == item.value().get<PRInt32>()) {
        v.type = PREF_INT, v.number = item.value().get<PRInt32>();
      } else if (item.value().is_string()) {
        v.type = PREF_STRING, v.text = item.value().get<std::string>();
      } else {
        continue;
      }
      values[item.key()] = v;
    }
  }
  // Values are swapped in only after the whole file was read, so a refused file keeps the earlier
  // values.
  m_values.swap(values);
  m_bDirty = false;
  return NS_OK;
}

nsresult ztPrefService::SavePrefFile(nsIFile* file) {
  const std::string path = PathOf(file);
  if (path.empty()) return NS_ERROR_FILE_NOT_FOUND;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : m_values) {
    const Value& v = entry.second;
    if (v.type == PREF_BOOL) doc[entry.first] = v.number != 0;
    if (v.type == PREF_INT) doc[entry.first] = v.number;
    if (v.type == PREF_STRING) doc[entry.first] = v.text;
  }
  // The error handler set to replace puts U+FFFD in place of invalid UTF-8 in a text, where the
  // dump would otherwise throw.
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteAtomically(path, text + "\n")) {
    ztPlatformLog("[ztPrefService::SavePrefFile] cannot write '%s'", path.c_str());
    return NS_ERROR_FAILURE;
  }
  // Only a save to the profile file clears m_bDirty. Saving a copy elsewhere still leaves the
  // shutdown save to happen.
  if (!file) m_bDirty = false;
  return NS_OK;
}

nsresult ztPrefService::ResetUserPrefs() {
  // The set becomes dirty only when there was something to remove. Nothing is written until a
  // save.
  m_bDirty = m_bDirty || !m_values.empty();
  m_values.clear();
  return NS_OK;
}

nsresult ztPrefService::Observe(nsISupports* /*subject*/, const char* topic,
                                const PRUnichar* /*data*/) {
  // Any failure of the save is ignored, since shutdown goes on anyway.
  if (topic && PL_strcmp(topic, "xpcom-shutdown") == 0 && m_bDirty) SavePrefFile(nullptr);
  return NS_OK;
}

nsresult ztPrefService::Find(const char* name, PRInt32 type, const Value** value) const {
  if (!name) return NS_ERROR_INVALID_ARG;
  auto it = m_values.find(name);
  // A missing name and a name stored with another type both give NS_ERROR_UNEXPECTED; GetIntPref
  // on a truth value fails this way.
  if (it == m_values.end() || it->second.type != type) return NS_ERROR_UNEXPECTED;
  *value = &it->second;
  return NS_OK;
}

nsresult ztPrefService::Store(const char* name, Value value) {
  // Both a null name and an empty name are refused. Otherwise any value already under the name is
  // replaced, whatever its type.
  if (!name || !*name) return NS_ERROR_INVALID_ARG;
  m_values[name] = std::move(value);
  m_bDirty = true;
  return NS_OK;
}

nsresult ztPrefService::GetPrefType(const char* name, PRInt32* type) {
  if (!name || !type) return NS_ERROR_INVALID_ARG;
  auto it = m_values.find(name);
  *type = it == m_values.end() ? PREF_INVALID : it->second.type;
  return NS_OK;
}

nsresult ztPrefService::GetBoolPref(const char* name, PRBool* value) {
  const Value* v;
  if (!value) return NS_ERROR_INVALID_ARG;
  nsresult rv = Find(name, PREF_BOOL, &v);
  if (NS_SUCCEEDED(rv)) *value = v->number ? PR_TRUE : PR_FALSE;
  return rv;
}

nsresult ztPrefService::SetBoolPref(const char* name, PRBool value) {
  Value v;
  v.type = PREF_BOOL, v.number = value ? 1 : 0;
  return Store(name, v);
}

nsresult ztPrefService::GetIntPref(const char* name, PRInt32* value) {
  const Value* v;
  if (!value) return NS_ERROR_INVALID_ARG;
  nsresult rv = Find(name, PREF_INT, &v);
  if (NS_SUCCEEDED(rv)) *value = v->number;
  return rv;
}

nsresult ztPrefService::SetIntPref(const char* name, PRInt32 value) {
  Value v;
  v.type = PREF_INT, v.number = value;
  return Store(name, v);
}

nsresult ztPrefService::GetCharPref(const char* name, char** value) {
  const Value* v;
  if (!value) return NS_ERROR_INVALID_ARG;
  *value = nullptr;
  nsresult rv = Find(name, PREF_STRING, &v);
  if (NS_FAILED(rv)) return rv;
  *value = static_cast<char*>(nsMemory::Clone(v->text.c_str(), v->text.size() + 1));
  return *value ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztPrefService::SetCharPref(const char* name, const char* value) {
  if (!value) return NS_ERROR_INVALID_ARG;
  Value v;
  v.type = PREF_STRING, v.text = value;
  return Store(name, v);
}

nsresult ztPrefService::ClearUserPref(const char* name) {
  if (!name) return NS_ERROR_INVALID_ARG;
  // Clearing a name that has no value leaves m_bDirty unchanged and still succeeds.
  if (m_values.erase(name)) m_bDirty = true;
  return NS_OK;
}

nsresult ztPrefService::PrefHasUserValue(const char* name, PRBool* result) {
  if (!name || !result) return NS_ERROR_INVALID_ARG;
  *result = m_values.count(name) != 0;
  return NS_OK;
}
