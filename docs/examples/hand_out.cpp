// References and ownership: a function that creates an object hands its reference to the
// caller through an out-parameter; an object that keeps another adds a reference of its own.
#include <cstdio>

#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "core/ztRef.h"

// [handout]
// Creates a buffer holding text and hands it out with one reference, which the caller owns.
int MakeGreeting(const char* text, ZTBinary** ppOut) {
  *ppOut = nullptr;
  ztRef<ZTBinary> buffer = ztAdopt(new ZTBinary());
  const int rc = buffer->SetStringData(text);
  if (rc != ZT_OK) return rc;  // the buffer is released here
  buffer.HandOut(ppOut);       // and here it is not: the caller has it
  return ZT_OK;
}

int main() {
  ztRef<ZTBinary> greeting;
  if (MakeGreeting("hello", greeting.Out()) != ZT_OK) return 1;
  ZTBinary* shared = greeting.Get();
  shared->AddRef();              // a second holder adds its own reference...
  ztRef<ZTBinary> kept(shared);  // ...which this holder adopts
  greeting.Reset();              // the buffer lives on in `kept`
  std::printf("%u bytes\n", kept->GetLength());
  return kept->GetLength() == 6 ? 0 : 1;
}
// [handout]
