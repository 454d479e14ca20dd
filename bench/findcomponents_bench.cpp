// The record-set components on a compiled work (GCIDE; its directory in ZT_BENCH_WORK, else
// every benchmark is skipped): an exact headword look-up, a begins-with look-up reading the
// first 50 headwords, a two-word search scoring its first 20 documents, reading a record's data
// field and highlighting an article; each by the engine's own calls, by the components' C++
// calls, and through the script gateway call by call and in batches.
//
// Figures (CPU time on 2 cores shared with other builds, GCIDE; engine and components: the
// median of 8 rounds of 5 interleaved runs, two series; the gateway: the median of 10
// interleaved runs), engine / components (ratio) / gateway call by call / gateway in batches:
//   exact look-up            0.61 us / 0.70 us (1.15)      / 12.8 us / 12.6 us
//   begins-with, 50 texts    19.5 us / 22.6 us (1.15-1.17) /  669 us /  586 us
//   search, 20 scored        29.9 us / 30.4 us (1.01)      /  177 us /  166 us
//   a record's data field    0.62 us / 0.70 us (1.07-1.15) / 11.4 us / 11.1 us
//   highlighting             45.0 us / 45.5 us (1.00)      / 73.5 us / 71.0 us
// Instructions of one call (callgrind, pages warm), engine / components (ratio): exact look-up
// 8,630 / 9,550 (1.11); begins-with 232 k / 271 k (1.17); search 461 k / 465 k (1.01); a
// record's data field 1,932 / 2,667 (1.38); highlighting 679 k / 681 k (1.00).
// A record read through components makes two components (the record and its value) and copies
// the text for the caller, as the interface's ownership requires: about 735 instructions more
// than the engine's read, of which the copy and its freeing take about 240, each component about
// 150 to make (from the wrapper pool, its class's holding constructor kept by the library, the
// class query of the engine object) and 40 to release. Reading one record's data field stays
// within 1.2 times the engine's time although it takes 1.38 times its instructions: the engine's
// read of a far record reads its page with a system call, whose time the instructions do not
// count. About two thirds of a gateway figure is this benchmark's own JSON work on the script's
// side (nlohmann, building requests and reading answers); the gateway itself takes about 0.5 us
// a call (bench/bridge_bench).
#include <benchmark/benchmark.h>
#include <prmem.h>
#include <stdlib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/common/ztBridge.h"
#include "bridge/common/ztBridgeContracts.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/interfaces/ztIXCoreService.h"
#include "bridge/interfaces/ztIXFileSystem.h"
#include "bridge/interfaces/ztIXFilterService.h"
#include "bridge/interfaces/ztIXIndex.h"
#include "bridge/interfaces/ztIXWordList.h"
#include "core/ZTBinary.h"
#include "core/ZTEnvir.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorer.h"
#include "find/ZTIField.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztFieldByName.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/ZTPertinenceScorer.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "modules/hiliter/ztFilterHilite.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "platform/xpcom/ztUTF16.h"

using nlohmann::json;

namespace {

// The same simplifier description goes to the engine's simplifier (taken from the component made
// in Open) and to the gateway's CreateSimplifier, so every path simplifies keys and queries alike.
const char kSimplifier[] = "unicode:uni_case,uni_comp";
const char kExact[] = "Apple";
const char kPrefix[] = "ab";
const char kQuery[] = "green tree";
// Begins-with reads at most this many headwords, each with its record and text; fewer when the
// prefix matches fewer words.
const PRUint32 kShown = 50;
// Search reads at most this many ranked documents, each with its score.
const PRUint32 kScored = 20;

// Component and gateway calls take UTF-16 text, so literals are converted once, before timing
// starts. The length comes from char_traits, so the text must end with a NUL.
ztUTF16String Wide(const char* text) {
  ztUTF16String out;
  ztAppendUTF8AsUTF16(text, std::char_traits<char>::length(text), &out);
  return out;
}

// The components over the work, and the engine objects they hold.
struct Work {
  // The configuration paths and the table name in Open are all built from this directory.
  std::string m_dir;
  // The engine's: the very objects the components hold (one reference each, kept).
  ztIStringSimplifier* m_pSimplifier = nullptr;
  ZTWordList* m_pWords = nullptr;
  ZTIndex* m_pIndex = nullptr;
  ZTFileSystem* m_pFiles = nullptr;
  ZTIRecordSet* m_pTable = nullptr;
  // The WORD field of the headword table, read by EngineText for every record.
  ZTIField* m_pWordField = nullptr;
  // Set only once Open has found at least one document, so the highlight benchmarks never see an
  // unset article.
  PRUint32 m_uArticle = 0;  // the best document of the query
  // The components'.
  nsCOMPtr<ztIXStringSimplifier> m_simplifier;
  nsCOMPtr<ztIXWordList> m_xWords;
  nsCOMPtr<ztIXIndex> m_xIndex;
  nsCOMPtr<ztIXFileSystem> m_xFiles;
  nsCOMPtr<ztIXRecordSet> m_xTable;
  nsCOMPtr<ztIXField> m_xWordField;
  nsCOMPtr<ztIXFilterService> m_filter;
  // The gateway's, with the handles of the same components.
  ztScriptGateway m_gateway;
  // Gateway handles as they appear in its JSON answers. A missing key in an answer leaves null
  // here, because operator[] on a non-const json inserts null.
  json m_gSimplifier, m_gWords, m_gIndex, m_gFiles, m_gTable, m_gWordField, m_gFilter;

  bool Open(const char* dir);
  // Serialises the request, crosses the gateway once and parses the answer. A JSON array is sent
  // as one batch, and its answer is an array in the same order, which Play and Outs rely on.
  json Call(const json& request) { return json::parse(m_gateway.Call(request.dump())); }
};

// A request calling method on the component behind handle; args defaults to an empty array for
// methods that take none.
json On(const json& handle, const char* interface, const char* method,
        const json& args = json::array()) {
  return {{"handle", handle}, {"interface", interface}, {"method", method}, {"args", args}};
}

// A request with "service": true names the service by contract and calls method on it directly, so
// no handle has to be fetched first.
json Service(const char* contract, const char* interface, const char* method, const json& args) {
  return {{"contract", contract},
          {"service", true},
          {"interface", interface},
          {"method", method},
          {"args", args}};
}

// Same name as the request builder above, but this overload fetches the service itself through the
// platform; true on success.
template <class T>
bool Service(const char* contract, nsCOMPtr<T>* out) {
  return NS_SUCCEEDED(ztGetService(contract, NS_GET_IID(T), getter_VoidRefs(*out)));
}

// The || and && chains stop at the first failure, so SetFileName is only called on an instance
// that was actually created.
template <class T>
bool Made(const char* contract, const std::string& file, nsCOMPtr<T>* out) {
  return NS_SUCCEEDED(ztCreateInstance(contract, NS_GET_IID(T), getter_VoidRefs(*out))) &&
         NS_SUCCEEDED((*out)->SetFileName(file.c_str()));
}

bool Work::Open(const char* dir) {
  m_dir = dir;
  // The two component paths are set before the platform starts. The last argument 1 replaces any
  // value already in the environment.
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  ZTEnvir* envir = nullptr;
  // The engine's environment value is set before any index is opened here, so both the component
  // indexes and the engine objects behind them are opened with it.
  if (NS_InitXPCOM2(nullptr, nullptr) != NS_OK || ZTEnvir::GetEnvir(&envir) ||
      envir->SetValue("ZTF_FE_INDEX_PRESORTED", "1")) {
    return false;
  }
  const std::string words = m_dir + "/headwords/wordlist.cfg";
  const std::string index = m_dir + "/index/index.cfg";
  const std::string files = m_dir + "/articles/fs.cfg";
  // The "native:" prefix asks for the native table, as ztCreateRecordSet does in the damage test.
  const std::string table = "native:" + m_dir + "/headwords/words";
  nsCOMPtr<ztIXCoreService> core;
  nsCOMPtr<ztIXFindService> find;
  nsCOMPtr<ztIXFldCollection> fields;
  // The component objects come first and the engine pointers are taken from them last. Each
  // pointer is read from a component made earlier in the same chain.
  if (!Service(ZT_CORE_SERVICE_CONTRACTID, &core) || !Service(ZT_FIND_SERVICE_CONTRACTID, &find) ||
      !Service(ZT_FILTER_SERVICE_CONTRACTID, &m_filter) ||
      NS_FAILED(core->CreateSimplifier(kSimplifier, getter_AddRefs(m_simplifier))) ||
      !Made(ZT_WILD_CARD_WORD_LIST_CONTRACTID, words, &m_xWords) ||
      !Made(ZT_INDEX_CONTRACTID, index, &m_xIndex) ||
      !Made(ZT_FILE_SYSTEM_CONTRACTID, files, &m_xFiles) ||
      NS_FAILED(find->OpenRecordSet(table.c_str(), getter_AddRefs(m_xTable))) ||
      NS_FAILED(m_xTable->GetFldCollection(getter_AddRefs(fields))) ||
      NS_FAILED(fields->GetFieldByName("WORD", getter_AddRefs(m_xWordField))) ||
      NS_FAILED(m_simplifier->GetZTStringSimplifier(&m_pSimplifier)) ||
      NS_FAILED(m_xWords->GetZTWordList(&m_pWords)) || NS_FAILED(m_xIndex->GetZTIndex(&m_pIndex)) ||
      NS_FAILED(m_xFiles->GetZTFileSystem(&m_pFiles)) ||
      NS_FAILED(m_xTable->GetZTRecordSet(&m_pTable)) ||
      NS_FAILED(m_xWordField->GetZTField(&m_pWordField))) {
    return false;
  }
  // The gateway's handles.
  m_gSimplifier = Call(Service(ZT_CORE_SERVICE_CONTRACTID, "ztIXCoreService", "CreateSimplifier",
                               {kSimplifier}))["out"]["simplifier"];
  // A request carrying only a contract and an interface answers the "handle" of a new instance.
  // The gateway therefore holds its own word list, index and file system, which are opened by the
  // SetFileName calls below.
  m_gWords = Call(
      {{"contract", ZT_WILD_CARD_WORD_LIST_CONTRACTID}, {"interface", "ztIXWordList"}})["handle"];
  m_gIndex = Call({{"contract", ZT_INDEX_CONTRACTID}, {"interface", "ztIXIndex"}})["handle"];
  m_gFiles =
      Call({{"contract", ZT_FILE_SYSTEM_CONTRACTID}, {"interface", "ztIXFileSystem"}})["handle"];
  // The answers to these three SetFileName calls are not read.
  Call(On(m_gWords, "ztIXWordList", "SetFileName", json::array({words})));
  Call(On(m_gIndex, "ztIXIndex", "SetFileName", json::array({index})));
  Call(On(m_gFiles, "ztIXFileSystem", "SetFileName", json::array({files})));
  m_gTable = Call(Service(ZT_FIND_SERVICE_CONTRACTID, "ztIXFindService", "OpenRecordSet",
                          json::array({table})))["out"]["recordSet"];
  json collection = Call(On(m_gTable, "ztIXRecordSet", "GetFldCollection"))["out"]["collection"];
  m_gWordField = Call(
      On(collection, "ztIXFldCollection", "GetFieldByName", json::array({"WORD"})))["out"]["field"];
  m_gFilter = Call({{"contract", ZT_FILTER_SERVICE_CONTRACTID},
                    {"service", true},
                    {"interface", "ztIXFilterService"}})["handle"];
  // The article highlighted: the best document of the query.
  ZTIndexResult* result = nullptr;
  // The best document is chosen with the engine's index, on the simplifier the components use.
  ZTCursor* documents = nullptr;
  // The array is read only after ComputeCursorForm, as everywhere in this file. A query that finds
  // no document makes Open fail.
  if (m_pIndex->SearchExpression(kQuery, 0, m_pSimplifier, nullptr, &result) ||
      result->GetDocumentList(&documents) || documents->ComputeCursorForm() ||
      documents->GetCount() == 0) {
    return false;
  }
  m_uArticle = documents->GetArray()[0];
  documents->Release();
  result->Release();
  // Of the gateway handles, only these two are checked; the earlier ones are assumed present once
  // the C++ chain has succeeded.
  return !m_gWordField.is_null() && !m_gFilter.is_null();
}

// The work, opened once; null (and the benchmark skipped) without ZT_BENCH_WORK.
Work* TheWork(benchmark::State& state) {
  // The function-local static runs this lambda once for all benchmarks in the process. A missing
  // ZT_BENCH_WORK or a failed Open leaves null for every later call.
  static Work* work = [] {
    const char* dir = getenv("ZT_BENCH_WORK");
    auto* opened = new Work();
    return dir && opened->Open(dir) ? opened : nullptr;
  }();
  // Each benchmark loop also breaks on a null work, so nothing is dereferenced after the skip.
  if (!work) state.SkipWithError("no work in ZT_BENCH_WORK");
  return work;
}

// --- The engine's own calls ---

// The words of a look-up as the reader makes it: the key simplified, the simplified tables.
ZTCursor* EngineWords(Work* w, const char* word, int mode) {
  char* key = nullptr;
  ZTCursor* words = nullptr;
  // SimplifyToNew allocates the key, which is freed with PR_Free once GetWords has used it.
  w->m_pSimplifier->SimplifyToNew(word, &key, nullptr);
  w->m_pWords->GetWords(mode, 0, nullptr, nullptr, key, &words);
  PR_Free(key);
  // The cursor is put into array form here, so callers can index GetArray directly.
  if (words) words->ComputeCursorForm();
  return words;
}

std::string EngineText(Work* w, PRUint32 record) {
  ZTIRecord* found = nullptr;
  ZTBinary* value = nullptr;
  std::string text;
  // Both steps must succeed; otherwise the text stays empty. The value's data is read as a
  // NUL-terminated string.
  if (w->m_pTable->GetRecord(record, &found) == 0 &&
      found->GetDataFieldValue(w->m_pWordField, &value) == 0) {
    text.assign(reinterpret_cast<const char*>(value->GetData()));
  }
  // The record and the value are released before returning, so each call counts a full
  // read-and-free cycle.
  ztRelease(value);
  ztRelease(found);
  return text;
}

void BM_ExactLookup_Engine(benchmark::State& state) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    ZTCursor* words = EngineWords(w, kExact, ZTWordList::eExact);
    // A lookup with no matches yields 0, so GetArray is read only when there is a first element.
    benchmark::DoNotOptimize(words->GetCount() ? words->GetArray()[0] : 0);
    words->Release();
  }
}

void BM_BeginsWith50_Engine(benchmark::State& state) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    ZTCursor* words = EngineWords(w, kPrefix, ZTWordList::eBeginsWith);
    for (PRUint32 i = 0; i < words->GetCount() && i < kShown; ++i) {
      // Each matching word is read back as text, so the figure includes up to 50 record reads as
      // well as the lookup.
      benchmark::DoNotOptimize(EngineText(w, words->GetArray()[i]));
    }
    words->Release();
  }
}

void BM_SearchScore20_Engine(benchmark::State& state) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    ZTIndexResult* result = nullptr;
    ZTCursor* documents = nullptr;
    // A fresh scorer is made each round, as the component path makes one through its contract.
    ZTPertinenceScorer* scorer = new ZTPertinenceScorer();
    ZTCursorScorer* scores = nullptr;
    ZTCursor* ranked = nullptr;
    const PRUint32* values = nullptr;
    w->m_pIndex->SearchExpression(kQuery, 0, w->m_pSimplifier, nullptr, &result);
    result->GetDocumentList(&documents);
    // The scorer is run on the result before its cursor scorer is taken. The unsorted document
    // list is handed over before the ranked cursor and the scores are read.
    result->RunScorer(scorer);
    scorer->GetCursorScorer(&scores);
    scores->SetUnsortedCursor(documents);
    scores->GetCursor(1, &ranked);
    scores->GetSharedUnsignedScores(1, &values);
    ranked->ComputeCursorForm();
    for (PRUint32 i = 0; i < ranked->GetCount() && i < kScored; ++i) {
      benchmark::DoNotOptimize(ranked->GetArray()[i] + values[i]);
    }
    // All five objects made in the round are released, the newest first.
    for (ZTRefCount* o : {static_cast<ZTRefCount*>(ranked), static_cast<ZTRefCount*>(scores),
                          static_cast<ZTRefCount*>(scorer), static_cast<ZTRefCount*>(documents),
                          static_cast<ZTRefCount*>(result)}) {
      o->Release();
    }
  }
}

void BM_ReadDataField_Engine(benchmark::State& state) {
  Work* w = TheWork(state);
  PRUint32 record = 0;
  for (auto _ : state) {
    if (!w) break;
    benchmark::DoNotOptimize(EngineText(w, record));
    // A step of 7919 spreads the reads over the table rather than over neighbours: 0, 7919, 15838,
    // …, 95028, then 102947 % 100000 = 2947. The component and gateway variants use the same
    // sequence.
    record = (record + 7919) % 100000;
  }
}

void BM_Highlight_Engine(benchmark::State& state) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    ZTIndexResult* result = nullptr;
    ZTCursor* positions = nullptr;
    ZTFSFile* file = nullptr;
    ZTBinary* data = nullptr;
    ZTBinary* html = nullptr;
    // The search is repeated each round, so its cost is part of the highlight figure, as in the
    // other two paths.
    w->m_pIndex->SearchExpression(kQuery, 0, w->m_pSimplifier, nullptr, &result);
    result->GetHiliteInfo(w->m_uArticle, &positions);
    // The engine finds the file by its number, the components by GetFileById, and the gateway by
    // that same method.
    w->m_pFiles->GetFile(w->m_uArticle, &file);
    file->GetData(&data);
    // ztFilterHilite wraps the positions found for the article in the two tags; the resulting
    // length is kept so the work cannot be optimised away.
    ztFilterHilite(data, positions, "<b>", "</b>", &html);
    benchmark::DoNotOptimize(html->GetLength());
    for (ZTRefCount* o : {static_cast<ZTRefCount*>(html), static_cast<ZTRefCount*>(data),
                          static_cast<ZTRefCount*>(file), static_cast<ZTRefCount*>(positions),
                          static_cast<ZTRefCount*>(result)}) {
      o->Release();
    }
  }
}

// --- The components' C++ calls ---

nsCOMPtr<ztIXCursor> ComponentWords(Work* w, const ztUTF16String& word, int mode) {
  // The component simplifies UTF-16 text. Its result is converted back to UTF-8 for GetWords, and
  // these conversions count toward the component figure.
  PRUnichar* key = nullptr;
  nsCOMPtr<ztIXCursor> words;
  w->m_simplifier->Simplify(word.c_str(), &key);
  std::string narrow;
  ztAppendUTF16AsUTF8(key, ztUTF16Length(key), &narrow);
  NS_Free(key);
  w->m_xWords->GetWords(mode, 0, nullptr, "", narrow.c_str(), getter_AddRefs(words));
  return words;
}

// GetStringData hands the caller a copy, which is copied into the string and then freed with
// NS_Free. A failure at any step returns an empty string.
std::string ComponentText(Work* w, PRUint32 record) {
  nsCOMPtr<ztIXRecord> found;
  nsCOMPtr<ztIXBinary> value;
  char* text = nullptr;
  std::string out;
  if (NS_SUCCEEDED(w->m_xTable->GetRecord(record, getter_AddRefs(found))) &&
      NS_SUCCEEDED(found->GetDataFieldValue(w->m_xWordField.get(), getter_AddRefs(value))) &&
      NS_SUCCEEDED(value->GetStringData(&text))) {
    out = text;
    NS_Free(text);
  }
  return out;
}

void BM_ExactLookup_Component(benchmark::State& state) {
  Work* w = TheWork(state);
  // The query word is converted outside the loop, so only the component calls are timed.
  const ztUTF16String word = Wide(kExact);
  for (auto _ : state) {
    if (!w) break;
    nsCOMPtr<ztIXCursor> words = ComponentWords(w, word, ZTWordList::eExact);
    PRUint32 count = 0;
    PRUint32 first = 0;
    words->GetCount(&count);
    // Element 0 is read only when the cursor has one, as in the engine path.
    if (count) words->GetElement(0, &first);
    benchmark::DoNotOptimize(first);
  }
}

void BM_BeginsWith50_Component(benchmark::State& state) {
  Work* w = TheWork(state);
  const ztUTF16String prefix = Wide(kPrefix);
  for (auto _ : state) {
    if (!w) break;
    nsCOMPtr<ztIXCursor> words = ComponentWords(w, prefix, ZTWordList::eBeginsWith);
    PRUint32 count = 0;
    words->GetCount(&count);
    for (PRUint32 i = 0; i < count && i < kShown; ++i) {
      PRUint32 word = 0;
      words->GetElement(i, &word);
      benchmark::DoNotOptimize(ComponentText(w, word));
    }
  }
}

void BM_SearchScore20_Component(benchmark::State& state) {
  Work* w = TheWork(state);
  const ztUTF16String query = Wide(kQuery);
  for (auto _ : state) {
    if (!w) break;
    nsCOMPtr<ztIXIndexResult> result;
    nsCOMPtr<ztIXCursor> documents;
    nsCOMPtr<ztIXPertinenceScorer> scorer;
    nsCOMPtr<ztIXCursorScorer> scores;
    nsCOMPtr<ztIXCursor> ranked;
    w->m_xIndex->SearchExpression(query.c_str(), 0, w->m_simplifier.get(), nullptr,
                                  getter_AddRefs(result));
    result->GetDocumentList(getter_AddRefs(documents));
    // The scorer is made through its contract, where the engine path uses new. The steps then
    // follow the engine path's order.
    ztCreateInstance(ZT_PERTINENCE_SCORER_CONTRACTID, NS_GET_IID(ztIXPertinenceScorer),
                     getter_VoidRefs(scorer));
    result->RunScorer(scorer.get());
    scorer->GetCursorScorer(getter_AddRefs(scores));
    scores->SetUnsortedCursor(documents.get());
    scores->GetCursor(1, getter_AddRefs(ranked));
    PRUint32 count = 0;
    ranked->GetCount(&count);
    for (PRUint32 i = 0; i < count && i < kScored; ++i) {
      PRUint32 document = 0;
      PRUint32 score = 0;
      ranked->GetElement(i, &document);
      // Each score is fetched by its index, one call per score, where the engine path reads the
      // shared score array.
      scores->GetUnsignedScore(1, i, &score);
      benchmark::DoNotOptimize(document + score);
    }
  }
}

void BM_ReadDataField_Component(benchmark::State& state) {
  Work* w = TheWork(state);
  PRUint32 record = 0;
  for (auto _ : state) {
    if (!w) break;
    benchmark::DoNotOptimize(ComponentText(w, record));
    // The same record sequence as the engine path, so both read the same records.
    record = (record + 7919) % 100000;
  }
}

void BM_Highlight_Component(benchmark::State& state) {
  Work* w = TheWork(state);
  const ztUTF16String query = Wide(kQuery);
  // The tags are converted once, outside the loop, like the query.
  const ztUTF16String start = Wide("<b>");
  const ztUTF16String stop = Wide("</b>");
  for (auto _ : state) {
    if (!w) break;
    nsCOMPtr<ztIXIndexResult> result;
    nsCOMPtr<ztIXCursor> positions;
    nsCOMPtr<ztIXFSFile> file;
    nsCOMPtr<ztIXBinary> data;
    nsCOMPtr<ztIXBinary> html;
    w->m_xIndex->SearchExpression(query.c_str(), 0, w->m_simplifier.get(), nullptr,
                                  getter_AddRefs(result));
    result->GetHiliteInfo(w->m_uArticle, getter_AddRefs(positions));
    w->m_xFiles->GetFileById(w->m_uArticle, getter_AddRefs(file));
    file->GetData(getter_AddRefs(data));
    w->m_filter->FilterHilite(data.get(), positions.get(), start.c_str(), stop.c_str(),
                              getter_AddRefs(html));
    PRUint32 size = 0;
    html->GetSize(&size);
    benchmark::DoNotOptimize(size);
  }
}

// --- The script gateway: call by call, and the same calls gathered in batches ---

// The handles of a batch's out-parameters named name, in order.
std::vector<json> Outs(const json& answers, const char* name) {
  // The answers must be an array in request order, one per call, as Play returns them.
  std::vector<json> out;
  for (const json& answer : answers) out.push_back(answer["out"][name]);
  return out;
}

// Built as one list of release requests, so the handles made in a round are freed before the next
// round begins. This keeps the gateway's handle count flat across iterations.
json Release(const std::vector<json>& handles) {
  json batch = json::array();
  for (const json& handle : handles) batch.push_back({{"release", handle}});
  return batch;
}

// Plays calls one by one (batched false) or as one batch; the answers in order.
json Play(Work* w, const json& calls, bool batched) {
  // Both modes take the same list of calls and return an array of answers, so callers index [0],
  // [1] and so on without knowing which mode was used. Only the number of gateway crossings
  // differs.
  if (batched) return w->Call(calls);
  json answers = json::array();
  for (const json& call : calls) answers.push_back(w->Call(call));
  return answers;
}

// Two rounds are needed because GetWords takes the simplified key that the first answer returns.
// In batched mode each round is a batch of one call.
json GatewayWords(Work* w, const char* word, int mode, bool batched) {
  const json key = Play(
      w,
      json::array({On(w->m_gSimplifier, "ztIXStringSimplifier", "Simplify", json::array({word}))}),
      batched)[0]["out"]["result"];
  // The empty string and null arguments match those the component path passes to GetWords.
  return Play(
      w, json::array({On(w->m_gWords, "ztIXWordList", "GetWords", {mode, 0, nullptr, "", key})}),
      batched)[0]["out"]["words"];
}

void ExactLookupGateway(benchmark::State& state, bool batched) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    const json words = GatewayWords(w, kExact, ZTWordList::eExact, batched);
    // The count, the first element and the release of the cursor are independent of each other, so
    // all three go in one list.
    json read = Play(w,
                     {On(words, "ztIXCursor", "GetCount"),
                      On(words, "ztIXCursor", "GetElement", json::array({0})),
                      {{"release", words}}},
                     batched);
    benchmark::DoNotOptimize(read);
  }
}

// Each round needs the handles answered by the one before it: words, count, elements, records,
// values, texts, then releases. Batching can therefore merge only the calls within a round, up to
// 50 per round here.
void BeginsWith50Gateway(benchmark::State& state, bool batched) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    const json words = GatewayWords(w, kPrefix, ZTWordList::eBeginsWith, batched);
    // The count answer is converted from json to PRUint32 for the loop bound.
    const PRUint32 count =
        Play(w, json::array({On(words, "ztIXCursor", "GetCount")}), batched)[0]["out"]["count"];
    json elements = json::array();
    for (PRUint32 i = 0; i < count && i < kShown; ++i) {
      elements.push_back(On(words, "ztIXCursor", "GetElement", json::array({i})));
    }
    json records = json::array();
    for (const json& word : Outs(Play(w, elements, batched), "value")) {
      records.push_back(On(w->m_gTable, "ztIXRecordSet", "GetRecord", json::array({word})));
    }
    const std::vector<json> recordHandles = Outs(Play(w, records, batched), "record");
    json values = json::array();
    for (const json& record : recordHandles) {
      values.push_back(
          On(record, "ztIXRecord", "GetDataFieldValue", json::array({w->m_gWordField})));
    }
    const std::vector<json> valueHandles = Outs(Play(w, values, batched), "value");
    json texts = json::array();
    for (const json& value : valueHandles)
      texts.push_back(On(value, "ztIXBinary", "GetStringData"));
    benchmark::DoNotOptimize(Play(w, texts, batched));
    // The records, the values and the cursor are released together in the last round. The texts
    // are plain values in the answers, so they have no handles to release.
    std::vector<json> held = recordHandles;
    held.insert(held.end(), valueHandles.begin(), valueHandles.end());
    held.push_back(words);
    Play(w, Release(held), batched);
  }
}

// The scorer is created by a contract request inside the same list as GetDocumentList. Its handle
// is in the second answer's "handle", not under "out".
void SearchScore20Gateway(benchmark::State& state, bool batched) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    const json result = Play(w,
                             json::array({On(w->m_gIndex, "ztIXIndex", "SearchExpression",
                                             {kQuery, 0, w->m_gSimplifier, nullptr})}),
                             batched)[0]["out"]["result"];
    json made =
        Play(w,
             {On(result, "ztIXIndexResult", "GetDocumentList"),
              {{"contract", ZT_PERTINENCE_SCORER_CONTRACTID}, {"interface", "ztIXIndexScorer"}}},
             batched);
    const json documents = made[0]["out"]["documents"];
    const json scorer = made[1]["handle"];
    // GetCursorScorer is placed after RunScorer in the same list, and its answer is read at index
    // 1.
    const json scores = Play(w,
                             {On(result, "ztIXIndexResult", "RunScorer", json::array({scorer})),
                              On(scorer, "ztIXIndexScorer", "GetCursorScorer")},
                             batched)[1]["out"]["scorer"];
    const json ranked =
        Play(w,
             {On(scores, "ztIXCursorScorer", "SetUnsortedCursor", json::array({documents})),
              On(scores, "ztIXCursorScorer", "GetCursor", json::array({1}))},
             batched)[1]["out"]["cursor"];
    const PRUint32 count =
        Play(w, json::array({On(ranked, "ztIXCursor", "GetCount")}), batched)[0]["out"]["count"];
    json read = json::array();
    for (PRUint32 i = 0; i < count && i < kScored; ++i) {
      read.push_back(On(ranked, "ztIXCursor", "GetElement", json::array({i})));
      // Two calls per document, so 20 documents make a list of 40 calls.
      read.push_back(On(scores, "ztIXCursorScorer", "GetUnsignedScore", {1, i}));
    }
    benchmark::DoNotOptimize(Play(w, read, batched));
    // Every handle made in the round is released at the end, in one list.
    Play(w, Release({result, documents, scorer, scores, ranked}), batched);
  }
}

void ReadDataFieldGateway(benchmark::State& state, bool batched) {
  Work* w = TheWork(state);
  PRUint32 record = 0;
  for (auto _ : state) {
    if (!w) break;
    const json found =
        Play(w, json::array({On(w->m_gTable, "ztIXRecordSet", "GetRecord", json::array({record}))}),
             batched)[0]["out"]["record"];
    const json value = Play(
        w,
        json::array({On(found, "ztIXRecord", "GetDataFieldValue", json::array({w->m_gWordField}))}),
        batched)[0]["out"]["value"];
    // The releases of the record and the value follow GetStringData in the same list, after the
    // text has been read.
    json text = Play(
        w, {On(value, "ztIXBinary", "GetStringData"), {{"release", found}}, {{"release", value}}},
        batched);
    benchmark::DoNotOptimize(text);
    record = (record + 7919) % 100000;
  }
}

// The search and the file lookup are independent and share a round. The positions and the data
// share the next, filtering takes a third, and reading the size together with releasing the html
// takes a fourth. The other handles are released last.
void HighlightGateway(benchmark::State& state, bool batched) {
  Work* w = TheWork(state);
  for (auto _ : state) {
    if (!w) break;
    json made = Play(
        w,
        {On(w->m_gIndex, "ztIXIndex", "SearchExpression", {kQuery, 0, w->m_gSimplifier, nullptr}),
         On(w->m_gFiles, "ztIXFileSystem", "GetFileById", json::array({w->m_uArticle}))},
        batched);
    const json result = made[0]["out"]["result"];
    const json file = made[1]["out"]["file"];
    json parts = Play(w,
                      {On(result, "ztIXIndexResult", "GetHiliteInfo", json::array({w->m_uArticle})),
                       On(file, "ztIXFSFile", "GetData")},
                      batched);
    const json positions = parts[0]["out"]["positions"];
    const json data = parts[1]["out"]["data"];
    const json html = Play(w,
                           json::array({On(w->m_gFilter, "ztIXFilterService", "FilterHilite",
                                           {data, positions, "<b>", "</b>"})}),
                           batched)[0]["out"]["result"];
    benchmark::DoNotOptimize(
        Play(w, {On(html, "ztIXBinary", "GetSize"), {{"release", html}}}, batched));
    Play(w, Release({result, file, positions, data}), batched);
  }
}

// Each scenario function gets two benchmarks: call by call, and batched.
#define ZT_GATEWAY_BENCHMARKS(Name)                        \
  void BM_##Name##_Gateway(benchmark::State& state) {      \
    Name##Gateway(state, false);                           \
  }                                                        \
  void BM_##Name##_GatewayBatch(benchmark::State& state) { \
    Name##Gateway(state, true);                            \
  }

// Only the names made here are registered, through ZT_FIND_BENCHMARKS below.
ZT_GATEWAY_BENCHMARKS(ExactLookup)
ZT_GATEWAY_BENCHMARKS(BeginsWith50)
ZT_GATEWAY_BENCHMARKS(SearchScore20)
ZT_GATEWAY_BENCHMARKS(ReadDataField)
ZT_GATEWAY_BENCHMARKS(Highlight)

#define ZT_FIND_BENCHMARKS(Name)                                   \
  BENCHMARK(BM_##Name##_Engine)->Unit(benchmark::kMicrosecond);    \
  BENCHMARK(BM_##Name##_Component)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(BM_##Name##_Gateway)->Unit(benchmark::kMicrosecond);   \
  BENCHMARK(BM_##Name##_GatewayBatch)->Unit(benchmark::kMicrosecond)

ZT_FIND_BENCHMARKS(ExactLookup);
// Together with the ExactLookup line, five scenarios with four variants each register twenty
// benchmarks, all reported in microseconds.
ZT_FIND_BENCHMARKS(BeginsWith50);
ZT_FIND_BENCHMARKS(SearchScore20);
ZT_FIND_BENCHMARKS(ReadDataField);
ZT_FIND_BENCHMARKS(Highlight);

}  // namespace
