/*
 * Lower-cases text through a case-conversion service obtained on first use, and registers itself
 * as an observer of shutdown. Observe drops the service on that topic, after which a later Lower
 * obtains it again.
 */
#include "services/ztautocomplete/ztLowerCaser.h"

#include <cstring>

#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"

namespace {

const char kShutdown[] = "xpcom-shutdown";

}  // namespace

nsresult ztLowerCaser::Observe(nsISupports* /*subject*/, const char* topic,
                               const PRUnichar* /*data*/) {
  // Other topics, or a null topic, are ignored.
  if (topic && std::strcmp(topic, kShutdown) == 0) m_conversion = nullptr;
  return NS_OK;
}

nsresult ztLowerCaser::Lower(const ztUTF16String& text, ztUTF16String* lower) {
  if (!m_conversion) {
    nsresult rv = ztGetService(ZT_CASE_CONVERSION_CONTRACTID, NS_GET_IID(nsICaseConversion),
                               getter_VoidRefs(m_conversion));
    nsCOMPtr<nsIObserverService> observers;
    if (NS_SUCCEEDED(rv)) {
      rv = ztGetService(ZT_OBSERVER_SERVICE_CONTRACTID, NS_GET_IID(nsIObserverService),
                        getter_VoidRefs(observers));
    }
    if (NS_SUCCEEDED(rv)) rv = observers->AddObserver(this, kShutdown, PR_FALSE);
    // A partial setup is undone, so the next call retries from the start.
    if (NS_FAILED(rv)) {
      m_conversion = nullptr;
      return rv;
    }
  }
  PRUnichar* converted = nullptr;
  nsresult rv = m_conversion->ToLower(text.c_str(), &converted);
  if (NS_FAILED(rv)) return rv;
  // The converted buffer is copied up to its length and then freed.
  lower->assign(converted, ztUTF16Length(converted));
  NS_Free(converted);
  return NS_OK;
}
