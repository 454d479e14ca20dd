// Gzip data for the importers' fixtures.
#ifndef TOOLS_ZT_SOURCE_TESTS_ZTTESTGZIP_H_
#define TOOLS_ZT_SOURCE_TESTS_ZTTESTGZIP_H_

#include <zlib.h>

#include <string>

inline std::string ztTestGzip(const std::string& data) {
  z_stream z{};
  // Window bits 15 + 16 ask zlib for a gzip header and trailer around the deflate stream, so the
  // result starts with the bytes ztIsGzip looks for.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound plus slack is room enough for one Z_FINISH call to finish, so no output loop is
  // needed; resize then trims to total_out.
  std::string out(deflateBound(&z, data.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

#endif  // TOOLS_ZT_SOURCE_TESTS_ZTTESTGZIP_H_
