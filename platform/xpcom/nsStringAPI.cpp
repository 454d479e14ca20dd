/*
 * Implements the string-container calls through templates over the character type, so the UTF-16
 * and narrow functions behave alike. A container either owns a NUL-terminated NS_Alloc buffer
 * (mOwned) or, after a depending init, points at the caller's data. Clear frees only owned
 * buffers, and Assign always installs a new owned copy. Conversions build the result in a standard
 * string first and then copy it into the destination through Assign.
 */
#include "platform/xpcom/nsStringAPI.h"

#include <cstring>
#include <string>

#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

// Assign sets the length to zero for null data before the PR_UINT32_MAX test, so this is reached
// only with non-null data.
template <class CharT>
size_t LengthOf(const CharT* data) {
  size_t n = 0;
  while (data[n]) ++n;
  return n;
}

// A depending string's data belongs to the caller, so only an owned buffer is freed. The string
// ends up empty and not owned.
template <class CharT>
void Clear(ztStringBase<CharT>& s) {
  if (s.mOwned) NS_Free(s.mData);
  s.mData = nullptr;
  s.mLength = 0;
  s.mOwned = false;
}

// Replaces the text by a NUL-terminated copy of length characters of data.
template <class CharT>
nsresult Assign(ztStringBase<CharT>& s, const CharT* data, PRUint32 length) {
  if (!data) length = 0;
  if (length == PR_UINT32_MAX) length = static_cast<PRUint32>(LengthOf(data));
  // The slot for the NUL is added after widening to PRSize. An empty result still gets a
  // one-character buffer holding just the NUL.
  auto* copy = static_cast<CharT*>(NS_Alloc((static_cast<PRSize>(length) + 1) * sizeof(CharT)));
  // On failure the string keeps its old text.
  if (!copy) return NS_ERROR_OUT_OF_MEMORY;
  if (length) std::memcpy(copy, data, length * sizeof(CharT));
  copy[length] = 0;
  // The old buffer is freed only after the copy is made, so assigning a string its own data (for
  // example its mData) still works.
  Clear(s);
  s.mData = copy;
  s.mLength = length;
  s.mOwned = true;
  return NS_OK;
}

// The string starts empty and not owned, so the Clear inside Assign finds nothing to free.
template <class CharT>
nsresult Init(ztStringBase<CharT>& s, const CharT* data, PRUint32 length, bool depend) {
  s.mData = nullptr;
  s.mLength = 0;
  s.mOwned = false;
  // A depending init with null data falls through to Assign and yields an empty owned string.
  if (depend && data) {
    s.mData = const_cast<CharT*>(data);
    // With an explicit length, nothing guarantees a NUL at data[length]; this is why GetData
    // reports depending strings as not terminated.
    s.mLength = length == PR_UINT32_MAX ? static_cast<PRUint32>(LengthOf(data)) : length;
    return NS_OK;
  }
  return Assign(s, data, length);
}

template <class CharT>
PRUint32 GetData(const ztStringBase<CharT>& s, const CharT** data, PRBool* terminated) {
  // An empty string hands out this static empty text, so *data is never null.
  static const CharT kEmpty[1] = {0};
  if (data) *data = s.mData ? s.mData : kEmpty;
  // The answer is true for empty or owned strings and false for any depending string, even when
  // its data happens to end in a NUL.
  if (terminated) *terminated = (!s.mData || s.mOwned) ? PR_TRUE : PR_FALSE;
  return s.mLength;
}

template <class CharT>
CharT* Clone(const ztStringBase<CharT>& s) {
  // For an empty string this allocates one character and writes only the NUL; the memcpy is
  // skipped.
  auto* copy = static_cast<CharT*>(NS_Alloc((static_cast<PRSize>(s.mLength) + 1) * sizeof(CharT)));
  if (!copy) return nullptr;
  if (s.mLength) std::memcpy(copy, s.mData, s.mLength * sizeof(CharT));
  copy[s.mLength] = 0;
  return copy;
}

}  // namespace

nsresult NS_StringContainerInit(nsStringContainer& container) {
  return Init<PRUnichar>(container, nullptr, 0, false);
}

nsresult NS_StringContainerInit2(nsStringContainer& container, const PRUnichar* data,
                                 PRUint32 length, PRUint32 flags) {
  return Init(container, data, length, (flags & NS_STRING_CONTAINER_INIT_DEPEND) != 0);
}

void NS_StringContainerFinish(nsStringContainer& container) {
  Clear(container);
}

PRUint32 NS_StringGetData(const nsAString& string, const PRUnichar** data, PRBool* terminated) {
  return GetData(string, data, terminated);
}

nsresult NS_StringSetData(nsAString& string, const PRUnichar* data, PRUint32 length) {
  return Assign(string, data, length);
}

PRUnichar* NS_StringCloneData(const nsAString& string) {
  return Clone(string);
}

nsresult NS_CStringContainerInit(nsCStringContainer& container) {
  return Init<char>(container, nullptr, 0, false);
}

nsresult NS_CStringContainerInit2(nsCStringContainer& container, const char* data, PRUint32 length,
                                  PRUint32 flags) {
  return Init(container, data, length, (flags & NS_CSTRING_CONTAINER_INIT_DEPEND) != 0);
}

void NS_CStringContainerFinish(nsCStringContainer& container) {
  Clear(container);
}

PRUint32 NS_CStringGetData(const nsACString& string, const char** data, PRBool* terminated) {
  return GetData(string, data, terminated);
}

nsresult NS_CStringSetData(nsACString& string, const char* data, PRUint32 length) {
  return Assign(string, data, length);
}

char* NS_CStringCloneData(const nsACString& string) {
  return Clone(string);
}

nsresult NS_UTF16ToCString(const nsAString& source, nsCStringEncoding encoding, nsACString& dest) {
  std::string out;
  if (encoding == NS_CSTRING_ENCODING_ASCII) {
    for (PRUint32 i = 0; i < source.mLength; ++i) {
      out.push_back(source.mData[i] < 0x80 ? static_cast<char>(source.mData[i]) : '?');
    }
  } else {
    // Every encoding other than ASCII, including NATIVE_FILESYSTEM, takes the UTF-8 path.
    ztAppendUTF16AsUTF8(source.mData, source.mLength, &out);
  }
  // dest is replaced only if the final allocation succeeds.
  return Assign(dest, out.data(), static_cast<PRUint32>(out.size()));
}

nsresult NS_CStringToUTF16(const nsACString& source, nsCStringEncoding encoding, nsAString& dest) {
  ztUTF16String out;
  if (encoding == NS_CSTRING_ENCODING_ASCII) {
    for (PRUint32 i = 0; i < source.mLength; ++i) {
      const auto c = static_cast<unsigned char>(source.mData[i]);
      // Each byte of 0x80 or above becomes one U+FFFD, so a two-byte UTF-8 sequence gives two
      // replacement characters.
      out.push_back(c < 0x80 ? c : 0xFFFD);
    }
  } else {
    ztAppendUTF8AsUTF16(source.mData, source.mLength, &out);
  }
  return Assign(dest, out.data(), static_cast<PRUint32>(out.size()));
}
