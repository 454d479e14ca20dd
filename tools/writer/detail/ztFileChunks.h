// ztCopyFileChunks: a file read in chunks of bounded size, each handed on as it comes, so that a
// file of any size is copied without being held whole.
#ifndef TOOLS_WRITER_DETAIL_ZTFILECHUNKS_H_
#define TOOLS_WRITER_DETAIL_ZTFILECHUNKS_H_

#include <cstddef>
#include <functional>
#include <string>

// Hands the bytes of the file at path to sink, in order, a chunk of at most kZtFileChunk bytes
// at a time; the first failure of sink ends the copy with its code. ZT_E_NOTFOUND when there is
// no such file, ZT_E_FAILED when it is not a file or cannot be read; the message begins with who
// ("zt build").
int ztCopyFileChunks(const std::string& path, const char* who,
                     const std::function<int(const char*, size_t)>& sink);

const size_t kZtFileChunk = 1 << 16;

#endif  // TOOLS_WRITER_DETAIL_ZTFILECHUNKS_H_
