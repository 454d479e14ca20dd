/*
 * Turns a required wide-text argument into UTF-8, refusing a null one with NS_ERROR_INVALID_ARG.
 */
#include "bridge/common/ztCall.h"

ztArgument<const PRUnichar*, const char*>::ztArgument(const PRUnichar* text)
    : m_status(text ? NS_OK : NS_ERROR_INVALID_ARG) {
  if (text) m_status = NS_UTF16ToCString(nsString(text), NS_CSTRING_ENCODING_UTF8, m_text);
}
