// The cost of the component bridge and the script gateway: Simplify of a short accented word
// through the component and by the direct engine call; WrapZTObject of a native table; a
// gateway call with two scalar arguments, alone and in a batch of 100.
//
// Figures (CPU time on 2 cores shared with other builds; median of 10 interleaved runs):
// Simplify 91 ns by the engine, 137 ns through the component, 65 ns of which are the two
// conversions; WrapZTObject 14 ns (from the wrapper pool, with the holding constructor kept by
// the library). A gateway call 485 ns, 449 ns a call in a batch of 100 (median of 3 runs).
#include <benchmark/benchmark.h>
#include <prmem.h>
#include <stdlib.h>

#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/common/ztBridgeContracts.h"
#include "bridge/interfaces/ztIXCoreService.h"
#include "bridge/interfaces/ztIXFind.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztScriptGateway.h"

namespace {

const char kWord[] = "\xC3\x89l\xC3\xA8ve";  // Élève
const PRUnichar kWideWord[] = {0xC9, 'l', 0xE8, 'v', 'e', 0};
const char kSimplifier[] = "unicode:uni_case,uni_comp";
const char kTable[] = "recordset:native:" ZT_BINARY_DIR "/samples/cuisine/headwords/words";

bool Start() {
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  return NS_InitXPCOM2(nullptr, nullptr) == NS_OK;
}

bool Started() {
  static const bool started = Start();
  return started;
}

void BM_SimplifyEngine(benchmark::State& state) {
  ZTFactory* factory = nullptr;
  ZTRefCount* object = nullptr;
  if (Started()) ZTFactory::GetFactory(&factory);
  if (!factory ||
      factory->CreateInstance((std::string("simplifier:") + kSimplifier).c_str(), &object)) {
    state.SkipWithError("no simplifier");
    return;
  }
  auto* simplifier = static_cast<ztIStringSimplifier*>(object);
  for (auto _ : state) {
    char* out = nullptr;
    simplifier->Simplify(kWord, &out);
    benchmark::DoNotOptimize(out);
    PR_Free(out);
  }
  object->Release();
}
BENCHMARK(BM_SimplifyEngine);

void BM_SimplifyComponent(benchmark::State& state) {
  nsCOMPtr<ztIXCoreService> core;
  nsCOMPtr<ztIXStringSimplifier> simplifier;
  if (!Started() ||
      NS_FAILED(ztGetService(ZT_CORE_SERVICE_CONTRACTID, NS_GET_IID(ztIXCoreService),
                             getter_VoidRefs(core))) ||
      NS_FAILED(core->CreateSimplifier(kSimplifier, getter_AddRefs(simplifier)))) {
    state.SkipWithError("no simplifier component");
    return;
  }
  for (auto _ : state) {
    PRUnichar* out = nullptr;
    simplifier->Simplify(kWideWord, &out);
    benchmark::DoNotOptimize(out);
    NS_Free(out);
  }
}
BENCHMARK(BM_SimplifyComponent);

// The component's two string conversions alone (wide text in, engine text back out), to tell
// them from the cost of the call itself.
void BM_SimplifyConversions(benchmark::State& state) {
  for (auto _ : state) {
    ztUTF8Text in(kWideWord);
    benchmark::DoNotOptimize(in.get());
    PRUnichar* out = nullptr;
    ztReturnUTF16(static_cast<char*>(nsMemory::Clone("eleve", 6)), &out);
    benchmark::DoNotOptimize(out);
    NS_Free(out);
  }
}
BENCHMARK(BM_SimplifyConversions);

// A native table of the sample work, wrapped as the record-set component of its class.
void BM_WrapZTObject(benchmark::State& state) {
  ZTFactory* factory = nullptr;
  ZTRefCount* table = nullptr;
  if (Started()) ZTFactory::GetFactory(&factory);
  if (!factory || factory->CreateInstance(kTable, &table)) {
    return state.SkipWithError("no sample table");
  }
  for (auto _ : state) {
    table->AddRef();
    nsCOMPtr<ztIXRecordSet> wrapped;
    WrapZTObject(table, NS_GET_IID(ztIXRecordSet), getter_VoidRefs(wrapped));
    benchmark::DoNotOptimize(wrapped.get());
  }
  table->Release();
}
BENCHMARK(BM_WrapZTObject);

// LogLevel below the logger's threshold: the call does nothing but cross the gateway.
std::string LogCall(unsigned handle) {
  return "{\"handle\":" + std::to_string(handle) +
         ",\"interface\":\"ztIXLogger\",\"method\":\"LogLevel\",\"args\":[\"quiet\",0]}";
}

unsigned NewLogger(ztScriptGateway* gateway) {
  const std::string answer =
      gateway->Call("{\"contract\":\"" ZT_LOGGER_CONTRACTID "\",\"interface\":\"ztIXLogger\"}");
  const size_t at = answer.find("\"handle\":");
  return at == std::string::npos ? 0 : std::stoul(answer.substr(at + 9));
}

void BM_GatewayCall(benchmark::State& state) {
  if (!Started()) return state.SkipWithError("no platform");
  ztScriptGateway gateway;
  const std::string call = LogCall(NewLogger(&gateway));
  for (auto _ : state) benchmark::DoNotOptimize(gateway.Call(call));
}
BENCHMARK(BM_GatewayCall);

void BM_GatewayBatch100(benchmark::State& state) {
  if (!Started()) return state.SkipWithError("no platform");
  ztScriptGateway gateway;
  const std::string call = LogCall(NewLogger(&gateway));
  std::string batch = "[";
  for (int i = 0; i < 100; ++i) batch += (i ? "," : "") + call;
  batch += "]";
  for (auto _ : state) benchmark::DoNotOptimize(gateway.Call(batch));
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_GatewayBatch100);

}  // namespace
