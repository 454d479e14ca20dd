/*
 * Reads whole files into strings through ztCopyFileChunks, recognises gzip by its two leading
 * bytes, and inflates each concatenated gzip member with zlib. ztReadMaybeGzip chains these steps:
 * it reads the file, then inflates only when the bytes start like gzip. The path helpers strip a
 * suffix, and the directory, to give a file's stem.
 */
#include "tools/zt/source/ztFileBytes.h"

#include <prio.h>
#include <zlib.h>

#include "core/ZTErrors.h"
#include "tools/writer/detail/ztFileChunks.h"

namespace {

constexpr size_t kChunk = 1 << 16;
constexpr size_t kMaxGzip = 0xFFFFFFFFu;  // what one call of zlib takes in

}  // namespace

int ztReadFileBytes(const std::string& path, const char* who, std::string* out) {
  out->clear();
  return ztCopyFileChunks(path, who, [out](const char* bytes, size_t length) {
    out->append(bytes, length);
    return ZT_OK;
  });
}

bool ztFileExists(const std::string& path) {
  PRFileInfo64 info;
  return PR_GetFileInfo64(path.c_str(), &info) == PR_SUCCESS && info.type == PR_FILE_FILE;
}

bool ztIsGzip(const char* bytes, size_t length) {
  return length >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

int ztGunzip(const std::string& bytes, const std::string& file, const char* who, std::string* out) {
  out->clear();
  // avail_in is a uInt, so larger input would be cut short by the cast below.
  if (bytes.size() > kMaxGzip) {
    return ZTError(ZT_E_UNSUPPORTED, "%s %s: gzip data over 4 GiB", who, file.c_str());
  }
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) {
    return ZTError(ZT_E_NOMEM, "%s %s: cannot start inflating", who, file.c_str());
  }
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  char buffer[kChunk];
  int z_rv;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    z_rv = inflate(&z, Z_NO_FLUSH);
    out->append(buffer, sizeof buffer - z.avail_out);
    if (z_rv == Z_OK) continue;
    // Another gzip member may follow the one that ended.
    if (z_rv != Z_STREAM_END || !ztIsGzip(reinterpret_cast<const char*>(z.next_in), z.avail_in)) {
      break;
    }
    // inflateReset leaves next_in where the member ended, so the next member is read from there;
    // two gzip files joined end to end give both contents in order.
    inflateReset(&z);
  }
  // The offset reported is the number of input bytes inflate consumed before it stopped.
  unsigned long long offset = bytes.size() - z.avail_in;
  inflateEnd(&z);
  if (z_rv == Z_STREAM_END) return ZT_OK;
  out->clear();
  return ZTError(ZT_E_INVALID, "%s %s: %s gzip data at offset %llu", who, file.c_str(),
                 z_rv == Z_BUF_ERROR ? "truncated" : "corrupt", offset);
}

int ztReadMaybeGzip(const std::string& path, const char* who, std::string* out) {
  int rv = ztReadFileBytes(path, who, out);
  if (rv != ZT_OK || !ztIsGzip(*out)) return rv;
  std::string packed;
  // The swap moves the packed bytes aside without copying, leaving *out free for the inflated
  // data.
  packed.swap(*out);
  return ztGunzip(packed, path, who, out);
}

std::string ztWithoutSuffix(const std::string& path, const std::string& suffix) {
  // The strict > keeps a path that equals the suffix whole: ztWithoutSuffix(".dz", ".dz") gives
  // ".dz".
  if (path.size() > suffix.size() &&
      path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return path.substr(0, path.size() - suffix.size());
  }
  return path;
}

std::string ztFileStem(const std::string& path, const std::string& suffix) {
  // With no '/', the whole path is the name; ztFileStem("a/b.index", ".index") gives "b".
  size_t slash = path.rfind('/');
  return ztWithoutSuffix(slash == std::string::npos ? path : path.substr(slash + 1), suffix);
}
