// The content services on a compiled work (GCIDE; its directory in ZT_BENCH_WORK, else the
// benchmarks are skipped): an article with highlights served through the protocol handler (URL
// to the channel's whole content), and the RDF datasource's targets for 20 headwords with
// three properties each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "core/ZTEnvir.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"

namespace {

struct Services {
  std::string m_folder;  // the work's folder name, below a directory of the search path
  std::string m_work;
  nsCOMPtr<nsIIOService> m_io;
  nsCOMPtr<nsIRDFService> m_rdf;
  nsCOMPtr<ztIXRDFDataSource> m_words;
};

bool Start(Services* s) {
  const char* work = getenv("ZT_BENCH_WORK");
  if (!work) return false;
  s->m_work = work;
  const size_t slash = s->m_work.rfind('/');
  s->m_folder = s->m_work.substr(slash + 1);
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  ZTEnvir* envir = nullptr;
  if (ZTEnvir::GetEnvir(&envir) ||
      envir->PrependToValue("PATH", s->m_work.substr(0, slash).c_str()) ||
      NS_InitXPCOM2(nullptr, nullptr) != NS_OK) {
    return false;
  }
  // The engine's own table, made the component the reader gets from the record-set services.
  ZTIRecordSet* table = nullptr;
  nsCOMPtr<ztIXRecordSet> set;
  if (ztCreateRecordSet(("native:" + s->m_work + "/headwords/words").c_str(), &table) ||
      WrapZTObject(table, NS_GET_IID(ztIXRecordSet), getter_VoidRefs(set)) != NS_OK) {
    return false;
  }
  return ztGetService(ZT_IO_SERVICE_CONTRACTID, NS_GET_IID(nsIIOService),
                      getter_VoidRefs(s->m_io)) == NS_OK &&
         ztGetService(ZT_RDF_SERVICE_CONTRACTID, NS_GET_IID(nsIRDFService),
                      getter_VoidRefs(s->m_rdf)) == NS_OK &&
         ztCreateInstance(ZT_CONTRACTID("zt_rdfdatasource;2"), NS_GET_IID(ztIXRDFDataSource),
                          getter_VoidRefs(s->m_words)) == NS_OK &&
         s->m_words->Init(set.get(), "urn:w:", "all") == NS_OK &&
         s->m_words->DeclareProperty("WORD", "DATA", nullptr, nullptr) == NS_OK &&
         s->m_words->DeclareProperty("SEE", "UNSIGNED", nullptr, nullptr) == NS_OK &&
         s->m_words->DeclareProperty("ENTRY", "LINK", "FILENO", "urn:f:") == NS_OK;
}

Services* TheServices(benchmark::State& state) {
  static Services* services = [] {
    auto* made = new Services();
    return Start(made) ? made : nullptr;
  }();
  if (!services) state.SkipWithError("no work in ZT_BENCH_WORK");
  return services;
}

void BM_ArticleWithHighlights(benchmark::State& state) {
  Services* s = TheServices(state);
  if (!s) return;
  const std::string url = "zt://fs/2.0/" + s->m_folder + "/articles/fs.cfg$" +
                          std::to_string(state.range(0)) + "?hlt=1,4,9,16";
  size_t bytes = 0;
  for (auto _ : state) {
    nsCOMPtr<nsIChannel> channel;
    nsCOMPtr<nsIInputStream> in;
    nsCString page;
    if (s->m_io->NewChannel(nsCString(url.c_str()), getter_AddRefs(channel)) != NS_OK ||
        channel->Open(getter_AddRefs(in)) != NS_OK || in->Read(PR_UINT32_MAX, page) != NS_OK) {
      state.SkipWithError("the article is not served");
      return;
    }
    bytes = page.Length();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ArticleWithHighlights)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_GetTargets20x3(benchmark::State& state) {
  Services* s = TheServices(state);
  if (!s) return;
  nsCOMPtr<nsIRDFResource> properties[3];
  const char* names[3] = {"urn:w:WORD", "urn:w:SEE", "urn:w:ENTRY"};
  for (int p = 0; p < 3; ++p) {
    s->m_rdf->GetResource(nsCString(names[p]), getter_AddRefs(properties[p]));
  }
  nsCOMPtr<nsIRDFResource> records[20];
  for (int i = 0; i < 20; ++i) {
    s->m_rdf->GetResource(nsCString(("urn:w:" + std::to_string(1000 + i * 2477)).c_str()),
                          getter_AddRefs(records[i]));
  }
  for (auto _ : state) {
    for (auto& record : records) {
      for (auto& property : properties) {
        nsCOMPtr<nsISimpleEnumerator> targets;
        PRBool more = PR_FALSE;
        s->m_words->GetTargets(record.get(), property.get(), PR_TRUE, getter_AddRefs(targets));
        while (targets && targets->HasMoreElements(&more) == NS_OK && more) {
          nsCOMPtr<nsISupports> next;
          targets->GetNext(getter_AddRefs(next));
          benchmark::DoNotOptimize(next.get());
        }
      }
    }
  }
}
BENCHMARK(BM_GetTargets20x3)->Unit(benchmark::kMicrosecond);

}  // namespace
