/*
 * Records and checks a work's files by size and 64-bit XXH3 checksum. ztListWorkFiles walks the
 * directory, sorted by path, hashing each regular file except the description. ztSealDescription
 * appends a FILES section with a "path=size hash" line per file and a CHECKSUM section whose value
 * hashes every byte before that section's header. ztCompareDescription and ztCompareFile later
 * test these against the disk; ztParseFileValue reads a value back.
 */
#include "tools/zt/work/ztWorkFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/ZTErrors.h"
#include "tools/zt/work/ztWorkLayout.h"
#include "tools/zt/ztFileBytes.h"

namespace {

// 1 MiB read at a time when hashing.
const size_t kReadBlock = 1 << 20;

// The regular files below directory/relative, their paths relative to directory.
void ListFiles(const std::string& directory, const std::string& relative,
               std::vector<std::string>* pOut) {
  // A folder that cannot be opened is skipped silently.
  DIR* dir = opendir((directory + "/" + relative).c_str());
  if (!dir) return;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = relative.empty() ? name : relative + "/" + name;
    struct stat info;
    // lstat, so a symbolic link is neither followed nor listed: it is neither a folder nor a
    // regular file.
    if (lstat((directory + "/" + path).c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) ListFiles(directory, path, pOut);
    // Compared with the whole relative path, so only the top-level description is left out;
    // "sub/work.ini" is listed.
    if (S_ISREG(info.st_mode) && path != kZtWorkFile) pOut->push_back(path);
  }
  closedir(dir);
}

}  // namespace

int ztHashFile(const std::string& path, PRUint64* puSize, PRUint64* puHash) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ZT_E_NOTFOUND : ZT_E_FAILED;
  std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(),
                                                                        XXH3_freeState);
  std::unique_ptr<char[]> buffer(new char[kReadBlock]);
  // A failed state allocation or reset is reported as out of memory; the loop then never reads.
  int rc = state && XXH3_64bits_reset(state.get()) == XXH_OK ? ZT_OK : ZT_E_NOMEM;
  PRUint64 size = 0;
  // got starts at 1 to enter the loop; a read of 0 bytes ends it.
  for (ssize_t got = 1; rc == ZT_OK && got != 0;) {
    got = read(fd, buffer.get(), kReadBlock);
    // An interrupted read leaves rc as it was and got nonzero, so it is simply retried.
    if (got < 0 && errno != EINTR) rc = ZT_E_FAILED;
    if (got > 0) XXH3_64bits_update(state.get(), buffer.get(), static_cast<size_t>(got));
    // The size is what was read, not what stat says.
    if (got > 0) size += static_cast<PRUint64>(got);
  }
  close(fd);
  if (rc == ZT_OK) {
    *puSize = size;
    *puHash = XXH3_64bits_digest(state.get());
  }
  return rc;
}

PRUint64 ztHashBytes(const char* bytes, size_t length) {
  return XXH3_64bits(bytes, length);
}

int ztCompareFile(const std::string& directory, const ztWorkFile& file, PRUint64 hashLimit,
                  std::string* pReason) {
  const std::string path = directory + "/" + file.m_path;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    *pReason = "it is missing";
    return ZT_E_NOTFOUND;
  }
  // hash starts as the recorded checksum so that a file too big to hash passes the last test on
  // its size alone.
  PRUint64 size = static_cast<PRUint64>(info.st_size), hash = file.m_uHash;
  int rc = size == file.m_uSize ? ZT_OK : ZT_E_INVALID;
  if (rc != ZT_OK) {
    *pReason =
        std::to_string(size) + " bytes where the work recorded " + std::to_string(file.m_uSize);
  } else if (size <= hashLimit && (rc = ztHashFile(path, &size, &hash)) != ZT_OK) {
    *pReason = "it cannot be read";
  } else if (hash != file.m_uHash || size != file.m_uSize) {
    *pReason = "its checksum does not match";
    rc = ZT_E_INVALID;
  }
  return rc;
}

int ztListWorkFiles(const std::string& directory, std::vector<ztWorkFile>* pOut) {
  std::vector<std::string> paths;
  ListFiles(directory, "", &paths);
  // Sorted so the listing, and the description built from it, have one order whatever the
  // directory yields.
  std::sort(paths.begin(), paths.end());
  pOut->clear();
  for (const std::string& path : paths) {
    ztWorkFile file;
    file.m_path = path;
    // Stops at the first unreadable file; pOut then holds the files before it.
    if (ztHashFile(directory + "/" + path, &file.m_uSize, &file.m_uHash) != ZT_OK) {
      return ZTError(ZT_E_FAILED, "[ztListWorkFiles] Could not read %s/%s", directory.c_str(),
                     path.c_str());
    }
    pOut->push_back(file);
  }
  return ZT_OK;
}

std::string ztHashText(PRUint64 hash) {
  char text[17];
  // Zero-padded to 16 lowercase hex digits; 17 bytes with the NUL.
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string ztFileValue(const ztWorkFile& file) {
  return std::to_string(file.m_uSize) + " " + ztHashText(file.m_uHash);
}

bool ztParseFileValue(const std::string& value, ztWorkFile* pFile) {
  const size_t space = value.find(' ');
  // The size takes 1 to 20 characters, the most a 64-bit number needs, and the hash exactly 16
  // after one space: "1234 00ff00ff00ff00ff".
  if (space == 0 || space == std::string::npos || space > 20 || value.size() != space + 17) {
    return false;
  }
  const std::string size = value.substr(0, space), hash = value.substr(space + 1);
  if (size.find_first_not_of("0123456789") != std::string::npos ||
      hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
    return false;
  }
  // Cleared so a 20-digit size beyond 64 bits, which strtoull reports as ERANGE, makes the parse
  // fail.
  errno = 0;
  pFile->m_uSize = std::strtoull(size.c_str(), nullptr, 10);
  pFile->m_uHash = std::strtoull(hash.c_str(), nullptr, 16);
  return errno == 0;
}

std::string ztSealDescription(const std::string& description,
                              const std::vector<ztWorkFile>& files) {
  std::string sealed = description + "[" + kZtFilesSection + "]\n";
  for (const ztWorkFile& file : files) sealed += file.m_path + "=" + ztFileValue(file) + "\n";
  const std::string seal = std::string("[") + kZtChecksumSection + "]\n" + kZtDescriptionKey + "=";
  // The seal hashes sealed only, description and files section, which ends in a line feed; the
  // CHECKSUM header is not part of it.
  return sealed + seal + ztHashText(ztHashBytes(sealed.data(), sealed.size())) + "\n";
}

int ztCompareDescription(const std::string& directory, bool recordsFiles, std::string* pReason) {
  std::string bytes;
  if (ztReadFileBytes(directory + "/" + kZtWorkFile, "ztCompareDescription", &bytes) != ZT_OK) {
    *pReason = "it cannot be read";
    return ZT_E_FAILED;
  }
  const std::string seal =
      std::string("\n[") + kZtChecksumSection + "]\n" + kZtDescriptionKey + "=";
  // The last occurrence: only a seal at the end counts.
  const size_t at = bytes.rfind(seal);
  if (at == std::string::npos) {
    *pReason = "it records its files but not its own checksum";
    // *pReason is set even when no files are recorded and the result is success.
    return recordsFiles ? ZT_E_INVALID : ZT_OK;
  }
  // at + 1 takes the bytes up to the line feed before "[CHECKSUM]", the same bytes
  // ztSealDescription hashed.
  const std::string expected = ztHashText(ztHashBytes(bytes.data(), at + 1)) + "\n";
  // The value must be the 16 digits and a line feed and nothing more: any byte after it fails.
  if (bytes.compare(at + seal.size(), std::string::npos, expected) == 0) return ZT_OK;
  *pReason = "its checksum does not match its text";
  return ZT_E_INVALID;
}
