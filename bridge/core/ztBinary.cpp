/*
 * The ztBinary operations check the held buffer and their required pointers with Ready, then make
 * one engine call and map its result through ztMapResult. The UTF-16 forms convert around the byte
 * forms: GetWStringData reads the bytes and widens them, and SetWStringData narrows to UTF-8 and
 * goes through SetStringData. The stream writers share WriteBytes and differ only in how many
 * bytes they ask it to write.
 */
#include "bridge/core/ztBinary.h"

#include <plstr.h>

#include <cstring>

ZT_LEVEL_ACCESSORS(ztBinary, Binary, ZTBinary)

nsresult ztBinary::GetStringData(char** data) {
  nsresult rv = Ready(data);
  return NS_FAILED(rv) ? rv : ztMapResult(Held()->GetStringData(data));
}

nsresult ztBinary::GetWStringData(PRUnichar** data) {
  char* text = nullptr;
  // Passing null when data is null lets GetStringData's Ready return NS_ERROR_INVALID_ARG before
  // anything is read.
  nsresult rv = GetStringData(data ? &text : nullptr);
  return NS_FAILED(rv) ? rv : ztReturnUTF16(text, data);
}

nsresult ztBinary::GetSize(PRUint32* size) {
  nsresult rv = Ready(size);
  if (NS_SUCCEEDED(rv)) *size = Held()->GetLength();
  return rv;
}

nsresult ztBinary::SetStringData(const char* text) {
  nsresult rv = Ready(text);
  return NS_FAILED(rv) ? rv : ztMapResult(Held()->SetStringData(text));
}

nsresult ztBinary::SetWStringData(const PRUnichar* text) {
  nsresult rv = Ready(text);
  if (NS_FAILED(rv)) return rv;
  const ztUTF8Text narrow(text);
  return NS_FAILED(narrow.Status()) ? narrow.Status() : SetStringData(narrow.get());
}

// The text is all the caller vouches for: a size beyond it and its zero byte would read past
// the caller's memory.
nsresult ztBinary::SetData(const char* data, PRUint32 size) {
  nsresult rv = Ready(data);
  if (NS_FAILED(rv)) return rv;
  // For data "abc" the largest size taken is 4: the three bytes and the terminating zero.
  if (size > PL_strlen(data) + 1) return NS_ERROR_INVALID_ARG;
  return ztMapResult(Held()->SetData(data, size));
}

nsresult ztBinary::WriteToFile(const char* path) {
  nsresult rv = Ready(path);
  return NS_FAILED(rv) ? rv : ztMapResult(Held()->WriteToFile(path));
}

// Written beside the file and renamed into place (as WriteToFile), so a failed write leaves
// the old content whole.
nsresult ztBinary::WriteToLocalFile(nsILocalFile* file) {
  nsresult rv = Ready(file);
  if (NS_FAILED(rv)) return rv;
  nsCString path;
  rv = file->GetNativePath(path);
  if (NS_FAILED(rv)) return rv;
  // A nonzero result of the engine's WriteToFile becomes NS_ERROR_FAILURE here, rather than going
  // through ztMapResult as WriteToFile does.
  return Held()->WriteToFile(path.get()) ? NS_ERROR_FAILURE : NS_OK;
}

nsresult ztBinary::WriteBytes(nsIOutputStream* stream, PRUint32 length) {
  const char* data = reinterpret_cast<const char*>(Held()->GetData());
  PRUint32 written = 0;
  // A buffer with no data still hands the stream a non-null pointer.
  nsresult rv = stream->Write(data ? data : "", length, &written);
  if (NS_FAILED(rv)) return rv;
  return written < length ? NS_ERROR_UNEXPECTED : NS_OK;
}

nsresult ztBinary::WriteToStream(nsIOutputStream* stream) {
  nsresult rv = Ready(stream);
  return NS_FAILED(rv) ? rv : WriteBytes(stream, Held()->GetLength());
}

nsresult ztBinary::WriteStringToStream(nsIOutputStream* stream) {
  nsresult rv = Ready(stream);
  if (NS_FAILED(rv)) return rv;
  const PRUint32 length = Held()->GetLength();
  // The length stops at the first zero byte: bytes "ab\0cd" (length 5) write 2, bytes with no zero
  // byte write all 5, and an empty buffer skips the search.
  const void* zero = length ? std::memchr(Held()->GetData(), 0, length) : nullptr;
  return WriteBytes(
      stream,
      zero ? static_cast<PRUint32>(static_cast<const PRUint8*>(zero) - Held()->GetData()) : length);
}
