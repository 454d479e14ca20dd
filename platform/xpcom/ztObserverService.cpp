/*
 * Keeps observers as topic and observer pairs in one vector, in the order they were added, and
 * ignores the ownsWeak flag. AddObserver never checks for duplicates, so a pair added twice is
 * told twice and needs two removals. RemoveObserver drops only the first matching pair and fails
 * when none matches. NotifyObservers ignores what each Observe returns.
 */
#include "platform/xpcom/ztObserverService.h"

#include <new>

nsresult ztObserverService::AddObserver(nsIObserver* observer, const char* topic,
                                        PRBool /*ownsWeak*/) {
  if (!observer || !topic) return NS_ERROR_INVALID_ARG;
  m_observers.emplace_back(topic, observer);
  return NS_OK;
}

nsresult ztObserverService::RemoveObserver(nsIObserver* observer, const char* topic) {
  if (!observer || !topic) return NS_ERROR_INVALID_ARG;
  for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
    if (it->second.get() == observer && it->first == topic) {
      m_observers.erase(it);
      return NS_OK;
    }
  }
  return NS_ERROR_FAILURE;
}

nsresult ztObserverService::NotifyObservers(nsISupports* subject, const char* topic,
                                            const PRUnichar* data) {
  if (!topic) return NS_ERROR_INVALID_ARG;
  // Observers may add or remove observers while they are told: tell the ones of now.
  std::vector<nsCOMPtr<nsIObserver>> told;
  for (auto& entry : m_observers) {
    if (entry.first == topic) told.push_back(entry.second);
  }
  for (auto& observer : told) observer->Observe(subject, topic, data);
  return NS_OK;
}
