// The content services on a compiled work (GCIDE; its directory in ZT_BENCH_WORK, else the
// benchmarks are skipped): an article with highlights served through the protocol handler (URL
// to the channel's whole content), the RDF datasource's targets for 20 headwords with three
// properties each, and the autocomplete session's list for a typed beginning of two and of four
// letters, over the work's autocomplete tables.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXAutoComplete.h"
#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "core/ZTEnvir.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIAutoCompleteListener.h"
#include "platform/xpcom/nsIIOService.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

// Built once by Start and shared by every benchmark through TheServices; the component pointers
// stay null until Start reaches them, and Start stops at its first failure.
struct Services {
  std::string m_folder;  // the work's folder name, below a directory of the search path
  // The full directory from ZT_BENCH_WORK, e.g. "/data/gcide", below which Table resolves every
  // table path.
  std::string m_work;
  nsCOMPtr<nsIIOService> m_io;
  nsCOMPtr<nsIRDFService> m_rdf;
  nsCOMPtr<ztIXRDFDataSource> m_words;
  nsCOMPtr<ztIXAutoComplete> m_suggestions;
};

// The engine's own table below the work, made the component the reader gets from the
// record-set services.
nsCOMPtr<ztIXRecordSet> Table(const Services& s, const char* path) {
  // For path "headwords/words" the engine opens "native:/data/gcide/headwords/words". Wrapping
  // takes over the table's reference, so nothing is released here; on any failure set stays null.
  ZTIRecordSet* table = nullptr;
  nsCOMPtr<ztIXRecordSet> set;
  if (ztCreateRecordSet(("native:" + s.m_work + "/" + path).c_str(), &table) == 0) {
    WrapZTObject(table, NS_GET_IID(ztIXRecordSet), getter_VoidRefs(set));
  }
  return set;
}

// The headword suggestions of the tables the work's description names, with its simplifier.
bool StartSuggestions(Services* s) {
  void* made = nullptr;
  nsCOMPtr<ztIXStringSimplifier> simplifier;
  // A nonzero engine code or a failed wrap returns false; WrapZTObject takes over made's reference
  // whatever the outcome.
  if (ztCreateComponent("simplifier:unicode:uni_case,uni_comp", ztIStringSimplifier::GetZTIID(),
                        &made) ||
      WrapZTObject(static_cast<ztIStringSimplifier*>(made), NS_GET_IID(ztIXStringSimplifier),
                   getter_VoidRefs(simplifier)) != NS_OK) {
    return false;
  }
  // The simplifier goes in before both sources. Each Table temporary lives to the end of the full
  // expression, so it outlives the SetSource call it feeds. The chain stops at the first failing
  // step, leaving later sources unset.
  return ztCreateInstance(ZT_CONTRACTID("zt_auto_complete;2"), NS_GET_IID(ztIXAutoComplete),
                          getter_VoidRefs(s->m_suggestions)) == NS_OK &&
         s->m_suggestions->SetSimplifier(simplifier.get()) == NS_OK &&
         s->m_suggestions->SetSource(0, Table(*s, "autocomplete/keys").get(), "", "", "", "", "",
                                     "WORDS", "WORDNO") == NS_OK &&
         s->m_suggestions->SetSource(1, Table(*s, "autocomplete/words").get(), "", "", "", "TEXT",
                                     "", "ENTRIES", "FILENO") == NS_OK;
}

bool Start(Services* s) {
  const char* work = getenv("ZT_BENCH_WORK");
  if (!work) return false;
  s->m_work = work;
  // For "/data/gcide" slash is 5: the folder becomes "gcide" and "/data" is prepended to the
  // engine's PATH, so the work is reached by its folder name below that directory.
  const size_t slash = s->m_work.rfind('/');
  s->m_folder = s->m_work.substr(slash + 1);
  // Both component paths overwrite any value already set (last argument 1), and are set before
  // NS_InitXPCOM2 runs below.
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  ZTEnvir* envir = nullptr;
  if (ZTEnvir::GetEnvir(&envir) ||
      envir->PrependToValue("PATH", s->m_work.substr(0, slash).c_str()) ||
      NS_InitXPCOM2(nullptr, nullptr) != NS_OK) {
    return false;
  }
  // The headwords table is opened first; when it fails, the chain stops before any suggestions or
  // services are made.
  nsCOMPtr<ztIXRecordSet> set = Table(*s, "headwords/words");
  // With prefix "urn:w:", the resources BM_GetTargets20x3 asks for are that prefix plus a record
  // number or a declared column name; ENTRY is a link through FILENO to "urn:f:" resources.
  return set && StartSuggestions(s) &&
         ztGetService(ZT_IO_SERVICE_CONTRACTID, NS_GET_IID(nsIIOService),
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
  // A function-local static, so the lambda runs once per process and Start is never retried; after
  // a failure every benchmark skips with an error and returns at its null check.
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
  // Each iteration opens a new channel and reads the whole stream in one Read of up to
  // PR_UINT32_MAX bytes, so channel creation is timed along with the page.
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
  // Properties and records are resolved before the timed loop, so only GetTargets and the
  // enumeration are measured.
  nsCOMPtr<nsIRDFResource> properties[3];
  const char* names[3] = {"urn:w:WORD", "urn:w:SEE", "urn:w:ENTRY"};
  for (int p = 0; p < 3; ++p) {
    s->m_rdf->GetResource(nsCString(names[p]), getter_AddRefs(properties[p]));
  }
  nsCOMPtr<nsIRDFResource> records[20];
  // Records urn:w:1000, urn:w:3477, … up to urn:w:48063 (1000 + 19 × 2477).
  for (int i = 0; i < 20; ++i) {
    s->m_rdf->GetResource(nsCString(("urn:w:" + std::to_string(1000 + i * 2477)).c_str()),
                          getter_AddRefs(records[i]));
  }
  for (auto _ : state) {
    for (auto& record : records) {
      for (auto& property : properties) {
        nsCOMPtr<nsISimpleEnumerator> targets;
        PRBool more = PR_FALSE;
        // A null enumerator skips the inner loop; 20 records × 3 properties make 60 calls per
        // iteration, each asking for true assertions (PR_TRUE).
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

// Counts the suggestions reported.
class Counter final : public ztSupports<nsIAutoCompleteListener> {
 public:
  // Keeps the status and the number of items in the results, 0 when results are null or give no
  // items.
  nsresult OnAutoComplete(nsIAutoCompleteResults* results, PRInt32 status) override {
    m_iStatus = status;
    nsCOMPtr<nsISupportsArray> items;
    m_uCount = 0;
    if (results && results->GetItems(getter_AddRefs(items)) == NS_OK) items->Count(&m_uCount);
    return NS_OK;
  }
  // -1 until the first report, so a lookup that never calls the listener fails the check against
  // 1.
  PRInt32 m_iStatus = -1;
  PRUint32 m_uCount = 0;

 private:
  // Private, so a Counter ends only through its reference count, as held by the nsCOMPtr in
  // BM_OnStartLookup.
  ~Counter() override = default;
};

// A new list each time (no previous results): "le" is shared by some 1,100 headwords, of which
// the list takes the first 300; "lexi" lists from the first "lexi…" headword on.
void BM_OnStartLookup(benchmark::State& state, const char* typed) {
  Services* s = TheServices(state);
  if (!s) return;
  ztUTF16String text;
  // Converted once, outside the timed loop; one Counter serves every iteration.
  ztAppendUTF8AsUTF16(typed, strlen(typed), &text);
  nsCOMPtr<Counter> counter = new Counter();
  for (auto _ : state) {
    // Null previous results make each lookup start afresh. The status is read right after the
    // call, so the listener must have reported by then; any status other than 1 skips.
    if (s->m_suggestions->OnStartLookup(text.c_str(), nullptr, counter.get()) != NS_OK ||
        counter->m_iStatus != 1) {
      state.SkipWithError("no suggestions");
      return;
    }
  }
  state.counters["suggestions"] = counter->m_uCount;
}
// Passes "le" or "lexi" as typed and names the runs BM_OnStartLookup/two_letters and
// BM_OnStartLookup/four_letters.
BENCHMARK_CAPTURE(BM_OnStartLookup, two_letters, "le")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OnStartLookup, four_letters, "lexi")->Unit(benchmark::kMicrosecond);

}  // namespace
