/*
 * Represents an absolute POSIX path held as a UTF-8 string, with NSPR and std::filesystem doing
 * the disk work. The Init methods set the path, and Append extends it one component at a time. An
 * empty path means the file is not initialized, and most methods refuse to run until then. The
 * UTF-16 methods convert and forward to the native ones, and filesystem errors are mapped to
 * nsresult codes.
 */
#include "platform/xpcom/ztLocalFile.h"

#include <prerror.h>
#include <prio.h>

#include <filesystem>
#include <new>
#include <system_error>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/ztUTF16.h"

namespace fs = std::filesystem;

namespace {

std::string NarrowOf(const nsAString& text) {
  std::string out;
  // Converts UTF-16 to UTF-8 for the wide entry points; SetWide below converts the other way.
  ztAppendUTF16AsUTF8(text.mData, text.mLength, &out);
  return out;
}

nsresult SetWide(const std::string& text, nsAString& out) {
  ztUTF16String wide;
  ztAppendUTF8AsUTF16(text.data(), text.size(), &wide);
  return NS_StringSetData(out, wide.data(), static_cast<PRUint32>(wide.size()));
}

std::string NarrowOf(const nsACString& text) {
  return std::string(text.mData, text.mLength);
}

// The path without trailing slashes (the root stays "/").
std::string Trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

nsresult StatusOf(const std::error_code& error) {
  if (!error) return NS_OK;
  if (error == std::errc::no_such_file_or_directory) return NS_ERROR_FILE_NOT_FOUND;
  if (error == std::errc::permission_denied) return NS_ERROR_FILE_ACCESS_DENIED;
  if (error == std::errc::file_exists) return NS_ERROR_FILE_ALREADY_EXISTS;
  // Any other error, such as a non-empty directory, is a generic failure.
  return NS_ERROR_FAILURE;
}

}  // namespace

nsCOMPtr<nsILocalFile> ztLocalFile::FromPath(const std::string& path) {
  nsCOMPtr<nsILocalFile> file = new (std::nothrow) ztLocalFile();
  // Returns null both when allocation fails and when the path is refused.
  if (file && NS_FAILED(file->InitWithNativePath(nsCString(path.c_str())))) file = nullptr;
  return file;
}

nsresult ztLocalFile::Ready() const {
  return m_path.empty() ? NS_ERROR_NOT_INITIALIZED : NS_OK;
}

nsresult ztLocalFile::InitWithNativePath(const nsACString& path) {
  std::string text = NarrowOf(path);
  // Only absolute paths without embedded zero bytes are accepted.
  if (text.empty() || text[0] != '/' || text.find('\0') != std::string::npos) {
    return NS_ERROR_FILE_UNRECOGNIZED_PATH;
  }
  m_path = Trimmed(text);
  return NS_OK;
}

nsresult ztLocalFile::InitWithPath(const nsAString& path) {
  return InitWithNativePath(nsCString(NarrowOf(path).c_str()));
}

nsresult ztLocalFile::AppendNative(const nsACString& node) {
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  std::string text = NarrowOf(node);
  if (text.empty() || text == "." || text == ".." ||
      text.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    return NS_ERROR_FILE_UNRECOGNIZED_PATH;
  }
  // Avoids a double slash when appending to the root: / plus a gives /a.
  m_path = (m_path == "/" ? "" : m_path) + "/" + text;
  return NS_OK;
}

nsresult ztLocalFile::Append(const nsAString& node) {
  return AppendNative(nsCString(NarrowOf(node).c_str()));
}

nsresult ztLocalFile::Create(PRUint32 type, PRUint32 permissions) {
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  if (type == DIRECTORY_TYPE) {
    // create_directories reports no error when the directory already exists, so existence is
    // tested first. Missing parents are created too.
    if (PR_Access(m_path.c_str(), PR_ACCESS_EXISTS) == PR_SUCCESS) {
      return NS_ERROR_FILE_ALREADY_EXISTS;
    }
    std::error_code error;
    fs::create_directories(m_path, error);
    return StatusOf(error);
  }
  if (type != NORMAL_FILE_TYPE) return NS_ERROR_INVALID_ARG;
  // PR_EXCL turns an existing file into an error. The descriptor is closed at once, since only the
  // creation is wanted.
  PRFileDesc* fd = PR_Open(m_path.c_str(), PR_WRONLY | PR_CREATE_FILE | PR_EXCL, permissions);
  if (!fd) {
    return PR_GetError() == PR_FILE_EXISTS_ERROR ? NS_ERROR_FILE_ALREADY_EXISTS : NS_ERROR_FAILURE;
  }
  PR_Close(fd);
  return NS_OK;
}

nsresult ztLocalFile::GetNativeLeafName(nsACString& leafName) {
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  // rfind always finds a slash because the path starts with '/'. For the root the leaf is empty.
  const std::string leaf = m_path.substr(m_path.rfind('/') + 1);
  return NS_CStringSetData(leafName, leaf.data(), static_cast<PRUint32>(leaf.size()));
}

nsresult ztLocalFile::GetLeafName(nsAString& leafName) {
  nsresult rv = Ready();
  return NS_FAILED(rv) ? rv : SetWide(m_path.substr(m_path.rfind('/') + 1), leafName);
}

nsresult ztLocalFile::Remove(PRBool recursive) {
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  std::error_code error;
  // Uses symlink_status so a dangling link still counts as existing and the link itself is
  // removed.
  if (!fs::exists(fs::symlink_status(m_path, error))) return NS_ERROR_FILE_NOT_FOUND;
  if (recursive) {
    fs::remove_all(m_path, error);
  } else {
    fs::remove(m_path, error);
  }
  return StatusOf(error);
}

nsresult ztLocalFile::GetFileSize(PRUint32* size) {
  if (!size) return NS_ERROR_NULL_POINTER;
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  PRFileInfo64 info;
  if (PR_GetFileInfo64(m_path.c_str(), &info) != PR_SUCCESS) return NS_ERROR_FILE_NOT_FOUND;
  *size = info.size > PR_UINT32_MAX ? PR_UINT32_MAX : static_cast<PRUint32>(info.size);
  return NS_OK;
}

nsresult ztLocalFile::GetNativePath(nsACString& path) {
  // There is no readiness check here, so an uninitialized file reports an empty path.
  return NS_CStringSetData(path, m_path.data(), static_cast<PRUint32>(m_path.size()));
}

nsresult ztLocalFile::GetPath(nsAString& path) {
  return SetWide(m_path, path);
}

nsresult ztLocalFile::Exists(PRBool* exists) {
  if (!exists) return NS_ERROR_NULL_POINTER;
  *exists = !m_path.empty() && PR_Access(m_path.c_str(), PR_ACCESS_EXISTS) == PR_SUCCESS;
  return NS_OK;
}

nsresult ztLocalFile::IsType(int type, PRBool* result) const {
  if (!result) return NS_ERROR_NULL_POINTER;
  PRFileInfo64 info;
  // Any stat failure is reported as not found.
  if (m_path.empty() || PR_GetFileInfo64(m_path.c_str(), &info) != PR_SUCCESS) {
    return NS_ERROR_FILE_NOT_FOUND;
  }
  *result = info.type == type;
  return NS_OK;
}

nsresult ztLocalFile::IsDirectory(PRBool* directory) {
  return IsType(PR_FILE_DIRECTORY, directory);
}

nsresult ztLocalFile::IsFile(PRBool* file) {
  return IsType(PR_FILE_FILE, file);
}

nsresult ztLocalFile::Clone(nsIFile** clone) {
  if (!clone) return NS_ERROR_NULL_POINTER;
  *clone = nullptr;
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  *clone = FromPath(m_path).forget();
  return *clone ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztLocalFile::GetParent(nsIFile** parent) {
  if (!parent) return NS_ERROR_NULL_POINTER;
  *parent = nullptr;
  nsresult rv = Ready();
  // The root has no parent, so this returns NS_OK with a null result.
  if (NS_FAILED(rv) || m_path == "/") return rv;
  const size_t slash = m_path.rfind('/');
  *parent = FromPath(slash == 0 ? "/" : m_path.substr(0, slash)).forget();
  return *parent ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztLocalFile::OpenNSPRFileDesc(PRInt32 flags, PRInt32 mode, PRFileDesc** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = nullptr;
  nsresult rv = Ready();
  if (NS_FAILED(rv)) return rv;
  *result = PR_Open(m_path.c_str(), flags, mode);
  if (*result) return NS_OK;
  return PR_GetError() == PR_FILE_NOT_FOUND_ERROR ? NS_ERROR_FILE_NOT_FOUND : NS_ERROR_FAILURE;
}
