// A component library for the platform's tests: "@test/observer;1" makes observers that
// count what they are told; "@test/recording-service;1" is a service that appends
// "observed <topic>" and, when destroyed, "released" to the file named by
// ZT_TEST_RECORD_FILE; "@test/types;1" makes ztTestTypes.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIObserverService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/tests/modules/types_component.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"

namespace {

// Opens the file in append mode for each line and closes it straight away, so every line is in the
// file before the next call; with ZT_TEST_RECORD_FILE unset or the file unopenable, nothing is
// written and nothing is reported.
void Record(const char* text) {
  const char* path = std::getenv("ZT_TEST_RECORD_FILE");
  if (FILE* out = path ? std::fopen(path, "a") : nullptr) {
    std::fprintf(out, "%s\n", text);
    std::fclose(out);
  }
}

// Counts every notification whatever its subject, topic or data; each instance starts at zero, so
// two instances made by the factory count separately.
class Counter final : public ztSupports<nsIObserver> {
 public:
  nsresult Observe(nsISupports*, const char*, const PRUnichar*) override {
    ++m_count;
    return NS_OK;
  }
  int m_count = 0;
};

class RecordingService final : public ztSupports<nsIObserver> {
 public:
  // Writes one record line per notification; snprintf cuts a topic too long for the 128-byte
  // buffer and still ends the line with a NUL.
  nsresult Observe(nsISupports*, const char* topic, const PRUnichar*) override {
    char line[128];
    std::snprintf(line, sizeof line, "observed %s", topic);
    Record(line);
    return NS_OK;
  }

 private:
  // The destructor is private, so the object can only go through its reference count; the
  // "released" line marks the drop of the last reference, which the component manager test expects
  // right after the shutdown notice.
  ~RecordingService() override { Record("released"); }
};

// T must derive from nsIObserver, as Counter and RecordingService do. The out-pointer is cleared
// first, so every failure leaves it null, and any outer object is refused. The nsCOMPtr holds the
// new object during QueryInterface: if the query fails, its release destroys the object, and if it
// succeeds the caller's reference keeps it alive.
template <class T>
nsresult Construct(nsISupports* outer, const nsIID& iid, void** result) {
  *result = nullptr;
  if (outer) return NS_ERROR_NO_AGGREGATION;
  nsCOMPtr<nsIObserver> made = new (std::nothrow) T();
  if (!made) return NS_ERROR_OUT_OF_MEMORY;
  return made->QueryInterface(iid, result);
}

// The service watches for shutdown as soon as it is made.
nsresult ConstructService(nsISupports* outer, const nsIID& iid, void** result) {
  // rv is returned whatever happens to the registration, so the service is still handed out if the
  // observer service cannot be reached.
  nsresult rv = Construct<RecordingService>(outer, iid, result);
  nsCOMPtr<nsIObserverService> observers;
  nsCOMPtr<nsIObserver> self;
  // self queries nsIObserver again because *result points to whatever interface the caller asked
  // for.
  if (NS_SUCCEEDED(rv) && NS_SUCCEEDED(self.QueryFrom(static_cast<nsISupports*>(*result))) &&
      NS_SUCCEEDED(ztGetService(ZT_OBSERVER_SERVICE_CONTRACTID, NS_GET_IID(nsIObserverService),
                                getter_VoidRefs(observers)))) {
    observers->AddObserver(self.get(), "xpcom-shutdown", PR_FALSE);
  }
  return rv;
}

// Gives the interface list as nsIClassInfo::GetInterfaces returns it: one nsIID cloned into an
// array from NS_Alloc, and the caller frees both with NS_Free, as the component manager test does.
nsresult CounterInterfaces(PRUint32* count, nsIID*** array) {
  *count = 1;
  *array = static_cast<nsIID**>(NS_Alloc(sizeof(nsIID*)));
  (*array)[0] = static_cast<nsIID*>(nsMemory::Clone(&nsIObserver::kIID, sizeof(nsIID)));
  return NS_OK;
}

nsIClassInfo* g_counterInfo = nullptr;

// A row of the test classes, whose class IDs differ in their last byte.
#define TEST_ROW(description, last, contract, constructor, interfaces, info)                     \
  {                                                                                              \
    description, {0x1d9a4c3e, 0x2b7f, 0x4e10, {0x9a, 0x55, 0x31, 0x0c, 0x8e, 0x6d, 0x72, last}}, \
        contract, constructor, nullptr, nullptr, nullptr, interfaces, nullptr, info, 0           \
  }

// The class IDs of the three rows differ only in the last byte passed to TEST_ROW; the count of 3
// in kModule must match the array's length.
const nsModuleComponentInfo kComponents[] = {
    TEST_ROW("Counter", 0x01, "@test/observer;1", &Construct<Counter>, &CounterInterfaces,
             &g_counterInfo),
    TEST_ROW("Recording service", 0x02, "@test/recording-service;1", &ConstructService, nullptr,
             nullptr),
    TEST_ROW("Types", 0x03, "@test/types;1", &ztGenericConstructor<ztTestTypes>, nullptr, nullptr),
};

const nsModuleInfo kModule = {
    NS_MODULEINFO_VERSION, "observerTestModule", kComponents, 3, nullptr, nullptr};

}  // namespace

// The entry point the platform looks up in each library; a generic module is built from kModule on
// every call.
NS_EXPORT nsresult NSGetModule(nsIComponentManager*, nsIFile*, nsIModule** result) {
  return NS_NewGenericModule2(&kModule, result);
}
