/*
 * Keeps the attachment service's state in a ztAttachementStore backed by one text file, which is
 * chosen lazily: every public method except SetFile goes through EnsureFile, which loads the
 * profile's default file unless Load has already chosen one. Load sets the file and turns
 * auto-save off before reading, and turns it on only after a read succeeds, so a file that exists
 * but cannot be read is never replaced. Add and Set go through Change, which validates the input,
 * changes the store and, while auto-save is on, writes the whole serialized store back through
 * Save. The text getters hand out NS_Alloc'd copies that the caller frees.
 */
#include "services/enclosures/ztAttachement.h"

#include <cstdio>
#include <string>

#include "core/ZTBinary.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztPlatformLog.h"

namespace {

const char kDefaultFileName[] = "attachement.txt";

nsresult NativePath(nsIFile* file, std::string* path) {
  nsCString native;
  nsresult rv = file->GetNativePath(native);
  if (NS_SUCCEEDED(rv)) path->assign(native.get(), native.Length());
  return rv;
}

// The whole content of the file at path; false when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string* text) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  char chunk[4096];
  // Reads 4096-byte chunks until fread returns 0, which it does both at end of file and on error;
  // ferror then tells the two apart.
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text->append(chunk, got);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

// "attachement.txt" in the profile directory.
nsresult DefaultFile(nsIFile** result) {
  nsCOMPtr<nsIProperties> directories;
  nsresult rv = ztGetService(ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties),
                             getter_VoidRefs(directories));
  nsCOMPtr<nsIFile> file;
  if (NS_SUCCEEDED(rv)) {
    rv = directories->Get(NS_APP_USER_PROFILE_50_DIR, NS_GET_IID(nsIFile), getter_VoidRefs(file));
  }
  if (NS_SUCCEEDED(rv)) rv = file->AppendNative(nsCString(kDefaultFileName));
  // *result is set only when every step succeeded, and forget hands the caller the reference.
  if (NS_SUCCEEDED(rv)) *result = file.forget();
  return rv;
}

// A new array of new copies of texts, for an out-parameter.
nsresult CopyTexts(const std::vector<std::string>& texts, PRUint32* count, char*** result) {
  // The outputs are cleared first, so an empty list gives count 0 and a null array without any
  // allocation.
  if (!count || !result) return NS_ERROR_NULL_POINTER;
  *count = 0;
  *result = nullptr;
  if (texts.empty()) return NS_OK;
  char** copies = static_cast<char**>(NS_Alloc(texts.size() * sizeof(char*)));
  if (!copies) return NS_ERROR_OUT_OF_MEMORY;
  for (size_t i = 0; i < texts.size(); ++i) {
    copies[i] = static_cast<char*>(nsMemory::Clone(texts[i].c_str(), texts[i].size() + 1));
    if (!copies[i]) {
      while (i) NS_Free(copies[--i]);
      NS_Free(copies);
      return NS_ERROR_OUT_OF_MEMORY;
    }
  }
  *result = copies;
  *count = static_cast<PRUint32>(texts.size());
  return NS_OK;
}

}  // namespace

nsresult ztAttachement::EnsureFile() {
  // Load sets m_file even when it fails, so a failed read is tried only once; if DefaultFile
  // fails, m_file stays null and the next call tries again.
  if (m_file) return NS_OK;
  nsCOMPtr<nsIFile> file;
  nsresult rv = DefaultFile(getter_AddRefs(file));
  return NS_SUCCEEDED(rv) ? Load(file.get()) : rv;
}

nsresult ztAttachement::Load(nsIFile* file) {
  m_file = file;
  // Auto-save goes off before anything can fail, so every early return leaves it off.
  m_bAutoSave = PR_FALSE;
  std::string path;
  nsresult rv = NativePath(file, &path);
  PRBool exists = PR_FALSE;
  if (NS_SUCCEEDED(rv)) rv = file->Exists(&exists);
  if (NS_FAILED(rv)) return rv;
  // A missing file is no error: auto-save comes on and the first change creates the file.
  if (exists) {
    std::string text;
    if (!ReadWhole(path, &text)) {
      ztPlatformLog("[ztAttachement::Load] '%s' cannot be read: auto-save stays off", path.c_str());
      return NS_ERROR_FILE_ACCESS_DENIED;
    }
    // Entries already in memory are kept; the file's lines are added to them through Add.
    m_store.Parse(text);
  }
  m_bAutoSave = PR_TRUE;
  return NS_OK;
}

nsresult ztAttachement::Save() {
  std::string path;
  nsresult rv = NativePath(m_file.get(), &path);
  if (NS_FAILED(rv)) return rv;
  const std::string text = m_store.Serialize();
  ZTBinary data(text.data(), static_cast<PRUint32>(text.size()));
  // A buffer whose length differs from the text's is taken as a failed allocation.
  if (data.GetLength() != text.size()) return NS_ERROR_OUT_OF_MEMORY;
  if (data.WriteToFile(path.c_str()) != 0) {
    ztPlatformLog("[ztAttachement::Save] '%s' could not be written", path.c_str());
    return NS_ERROR_FILE_ACCESS_DENIED;
  }
  return NS_OK;
}

nsresult ztAttachement::Change(const char* key, const char* text, StoreChange change) {
  if (!key || !text) return NS_ERROR_NULL_POINTER;
  // Validation comes before EnsureFile, so a refused key or text neither loads nor writes
  // anything.
  if (!ztAttachementStore::IsStorableKey(key) || !ztAttachementStore::IsStorableText(text)) {
    return NS_ERROR_INVALID_ARG;
  }
  nsresult rv = EnsureFile();
  if (NS_FAILED(rv)) return rv;
  (m_store.*change)(key, text);
  // With auto-save off, the change stays in memory and NS_OK is returned.
  return m_bAutoSave ? Save() : NS_OK;
}

nsresult ztAttachement::Add(const char* key, const char* item) {
  return Change(key, item, &ztAttachementStore::Add);
}

nsresult ztAttachement::Set(const char* key, const char* value) {
  return Change(key, value, &ztAttachementStore::Set);
}

nsresult ztAttachement::GetItems(const char* key, PRUint32* count, char*** items) {
  if (!key || !count || !items) return NS_ERROR_NULL_POINTER;
  nsresult rv = EnsureFile();
  if (NS_FAILED(rv)) return rv;
  const std::string* value = m_store.Find(key);
  return CopyTexts(value ? ztAttachementStore::Items(*value) : std::vector<std::string>(), count,
                   items);
}

nsresult ztAttachement::Get(const char* key, char** value) {
  if (!key || !value) return NS_ERROR_NULL_POINTER;
  nsresult rv = EnsureFile();
  if (NS_FAILED(rv)) return rv;
  const std::string* found = m_store.Find(key);
  // An absent key gives a copy of the empty string and NS_OK, not a null value.
  const std::string text = found ? *found : std::string();
  *value = static_cast<char*>(nsMemory::Clone(text.c_str(), text.size() + 1));
  return *value ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztAttachement::GetKeys(PRUint32* count, char*** keys) {
  if (!count || !keys) return NS_ERROR_NULL_POINTER;
  nsresult rv = EnsureFile();
  return NS_SUCCEEDED(rv) ? CopyTexts(m_store.Keys(), count, keys) : rv;
}

nsresult ztAttachement::GetAutoSave(PRBool* autoSave) {
  if (!autoSave) return NS_ERROR_NULL_POINTER;
  nsresult rv = EnsureFile();
  if (NS_SUCCEEDED(rv)) *autoSave = m_bAutoSave;
  return rv;
}

nsresult ztAttachement::SetAutoSave(PRBool autoSave) {
  nsresult rv = EnsureFile();
  if (NS_SUCCEEDED(rv)) m_bAutoSave = autoSave;
  return rv;
}

nsresult ztAttachement::GetFile(nsIFile** file) {
  if (!file) return NS_ERROR_NULL_POINTER;
  nsresult rv = EnsureFile();
  if (NS_FAILED(rv)) return rv;
  *file = m_file.get();
  (*file)->AddRef();
  return NS_OK;
}

nsresult ztAttachement::SetFile(nsIFile* file) {
  // SetFile bypasses EnsureFile, so when a file is set first the default file is never loaded.
  return file ? Load(file) : NS_ERROR_NULL_POINTER;
}
