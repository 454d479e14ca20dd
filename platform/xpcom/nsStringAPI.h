// Strings crossing interfaces: UTF-16 (nsAString) and narrow (nsACString) containers and the
// functions that fill, read, copy and convert them. A container is set up with one of the init
// calls and torn down with its finish call; nsString and nsCString do both themselves.
#ifndef PLATFORM_XPCOM_NSSTRINGAPI_H_
#define PLATFORM_XPCOM_NSSTRINGAPI_H_

#include <prtypes.h>

#include "platform/xpcom/nscore.h"

// The text of a string container. Its members belong to the string functions below.
template <class CharT>
class ztStringBase {
 public:
  typedef CharT char_type;

 protected:
  ztStringBase() = default;
  ~ztStringBase() = default;

 public:
  CharT* mData = nullptr;
  PRUint32 mLength = 0;
  bool mOwned = false;  // mData comes from NS_Alloc and ends with a NUL
};

class nsAString : public ztStringBase<PRUnichar> {};
class nsACString : public ztStringBase<char> {};
class nsStringContainer : public nsAString {};
class nsCStringContainer : public nsACString {};

// Flags of the Init2 calls. DEPEND uses the caller's data in place (it must outlive the
// container); without it the data is copied.
enum : PRUint32 { NS_STRING_CONTAINER_INIT_DEPEND = 1u << 1 };
enum : PRUint32 { NS_CSTRING_CONTAINER_INIT_DEPEND = 1u << 1 };

// The encodings of narrow strings. NATIVE_FILESYSTEM is UTF-8 on our platforms; ASCII turns
// every character beyond 0x7F into '?' one way and into U+FFFD the other.
enum nsCStringEncoding {
  NS_CSTRING_ENCODING_ASCII = 0,
  NS_CSTRING_ENCODING_UTF8 = 1,
  NS_CSTRING_ENCODING_NATIVE_FILESYSTEM = 2
};

NS_COM nsresult NS_StringContainerInit(nsStringContainer& container);
// Length PR_UINT32_MAX means up to the NUL; null data gives an empty string.
NS_COM nsresult NS_StringContainerInit2(nsStringContainer& container,
                                        const PRUnichar* data = nullptr,
                                        PRUint32 length = PR_UINT32_MAX, PRUint32 flags = 0);
NS_COM void NS_StringContainerFinish(nsStringContainer& container);
// The length; *data gets the text and *terminated whether a NUL follows it.
NS_COM PRUint32 NS_StringGetData(const nsAString& string, const PRUnichar** data,
                                 PRBool* terminated = nullptr);
NS_COM nsresult NS_StringSetData(nsAString& string, const PRUnichar* data,
                                 PRUint32 length = PR_UINT32_MAX);
// A NUL-terminated copy from NS_Alloc, or null when memory runs out.
NS_COM PRUnichar* NS_StringCloneData(const nsAString& string);

NS_COM nsresult NS_CStringContainerInit(nsCStringContainer& container);
NS_COM nsresult NS_CStringContainerInit2(nsCStringContainer& container, const char* data = nullptr,
                                         PRUint32 length = PR_UINT32_MAX, PRUint32 flags = 0);
NS_COM void NS_CStringContainerFinish(nsCStringContainer& container);
NS_COM PRUint32 NS_CStringGetData(const nsACString& string, const char** data,
                                  PRBool* terminated = nullptr);
NS_COM nsresult NS_CStringSetData(nsACString& string, const char* data,
                                  PRUint32 length = PR_UINT32_MAX);
NS_COM char* NS_CStringCloneData(const nsACString& string);

NS_COM nsresult NS_UTF16ToCString(const nsAString& source, nsCStringEncoding encoding,
                                  nsACString& dest);
NS_COM nsresult NS_CStringToUTF16(const nsACString& source, nsCStringEncoding encoding,
                                  nsAString& dest);

// Containers that set themselves up and tear themselves down.
class nsString : public nsStringContainer {
 public:
  nsString() { NS_StringContainerInit(*this); }
  explicit nsString(const PRUnichar* data, PRUint32 length = PR_UINT32_MAX) {
    NS_StringContainerInit2(*this, data, length);
  }
  ~nsString() { NS_StringContainerFinish(*this); }
  nsString(const nsString&) = delete;
  nsString& operator=(const nsString&) = delete;
  const PRUnichar* get() const { return mData; }
  PRUint32 Length() const { return mLength; }
};

class nsCString : public nsCStringContainer {
 public:
  nsCString() { NS_CStringContainerInit(*this); }
  explicit nsCString(const char* data, PRUint32 length = PR_UINT32_MAX) {
    NS_CStringContainerInit2(*this, data, length);
  }
  ~nsCString() { NS_CStringContainerFinish(*this); }
  nsCString(const nsCString&) = delete;
  nsCString& operator=(const nsCString&) = delete;
  const char* get() const { return mData; }
  PRUint32 Length() const { return mLength; }
};

#endif  // PLATFORM_XPCOM_NSSTRINGAPI_H_
