// The attachment store's file: any text loads, and what the store writes loads back to the
// same store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/enclosures/ztAttachementStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ztAttachementStore store;
  store.Parse(std::string(reinterpret_cast<const char*>(data), size));
  const std::string written = store.Serialize();
  ztAttachementStore again;
  again.Parse(written);
  if (again.Serialize() != written) std::abort();
  for (const std::string& key : store.Keys()) ztAttachementStore::Items(*store.Find(key));
  return 0;
}
