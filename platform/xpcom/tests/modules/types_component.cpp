/*
 * Implements the test component's methods, each of which fills its out-parameters in the
 * platform's memory conventions: arrays and cloned values come from NS_Alloc or nsMemory::Clone
 * for the caller to free with NS_Free, and strings are set through NS_StringSetData or
 * NS_CStringSetData. Sum, Join, Upper and Echo only read their inputs, while GetNumber and
 * SetNumber share m_number, which starts at zero.
 */
#include "platform/xpcom/tests/modules/types_component.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"

// For an empty list the result is zero and PR_FALSE; for {3, -5, 1} the sum is -1 and negative
// becomes PR_TRUE.
nsresult ztTestTypes::Sum(const PRInt32* values, PRUint32 count, PRInt32* sum, PRBool* negative) {
  *sum = 0;
  *negative = PR_FALSE;
  for (PRUint32 i = 0; i < count; ++i) {
    *sum += values[i];
    if (values[i] < 0) *negative = PR_TRUE;
  }
  return NS_OK;
}

nsresult ztTestTypes::Join(PRUint32 count, const char** texts, nsAString& joined,
                           PRUint32* lengthCount, PRUint32** lengths) {
  std::string all;
  *lengths = static_cast<PRUint32*>(NS_Alloc(count * sizeof(PRUint32)));
  for (PRUint32 i = 0; i < count; ++i) {
    // Joins with single spaces and no leading space: {"a", "bc"} gives "a bc" with lengths {1, 2},
    // counted in bytes of the input.
    all += (i ? " " : "") + std::string(texts[i]);
    (*lengths)[i] = static_cast<PRUint32>(std::strlen(texts[i]));
  }
  *lengthCount = count;
  ztUTF16String wide;
  // The joined bytes are read as UTF-8 and widened before they are stored in the UTF-16
  // out-string.
  ztAppendUTF8AsUTF16(all.data(), all.size(), &wide);
  return NS_StringSetData(joined, wide.data(), static_cast<PRUint32>(wide.size()));
}

nsresult ztTestTypes::Upper(const nsACString& text, nsACString& upper) {
  std::string out(text.mData, text.mLength);
  // The cast to unsigned char keeps toupper defined for bytes above 0x7F; which bytes change
  // depends on the current C locale.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return NS_CStringSetData(upper, out.data(), static_cast<PRUint32>(out.size()));
}

nsresult ztTestTypes::Query(const nsIID& iid, void** result) {
  return QueryInterface(iid, result);
}

nsresult ztTestTypes::Echo(PRUint32 count, const nsIID** iids, const PRUnichar* text,
                           PRUint32* outCount, nsIID*** copies, PRUnichar** same) {
  *copies = static_cast<nsIID**>(NS_Alloc(count * sizeof(nsIID*)));
  // Each IID is cloned separately, so the caller frees every element and then the array; the text
  // clone includes its terminating NUL.
  for (PRUint32 i = 0; i < count; ++i) {
    (*copies)[i] = static_cast<nsIID*>(nsMemory::Clone(iids[i], sizeof(nsIID)));
  }
  *outCount = count;
  *same =
      static_cast<PRUnichar*>(nsMemory::Clone(text, (ztUTF16Length(text) + 1) * sizeof(PRUnichar)));
  return NS_OK;
}

nsresult ztTestTypes::GetNumber(PRInt32* value) {
  *value = m_number;
  return NS_OK;
}

nsresult ztTestTypes::SetNumber(PRInt32 value) {
  m_number = value;
  return NS_OK;
}
