// A look-up and a search played through the script gateway as the reader window's scripts play
// them (JSON calls, handles, wide texts, statuses read as 0x80780000 | code), call by call and
// as batches, each answer equal to the engine's; and untrusted calls that get a clear status.
#include "platform/xpcom/ztScriptGateway.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "core/ZTBinary.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorer.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/ZTPertinenceScorer.h"
#include "modules/hiliter/ztFilterHilite.h"

using nlohmann::json;

namespace {

// The work directory is read once, before any test runs; every config path and the native table's
// path are built from it, so the gateway's components and ztSampleEngine read the same files.
const std::string kWork = ztSampleEngine::Directory();
// Whole statuses the gateway gives for a bad argument and for an interface the object does not
// answer; they are compared in full, not by their low bits.
constexpr unsigned kInvalidArg = 0x80070057u;
constexpr unsigned kNoInterface = 0x80004002u;

// Each test gets a fresh gateway, an engine oracle, and gateway handles to a simplifier, a
// wildcard word list, an index and a file system, configured from the same files as the engine's
// objects so both sides must answer alike.
class FindScriptGatewayTest : public ztBridgeTest {
 protected:
  // The base SetUp runs first because the engine can be made only once the platform has started;
  // the simplifier is created with the engine's own spec, kSimplifier, so both sides compute the
  // same keys.
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_pEngine = std::make_unique<ztSampleEngine>();
    m_simplifier = Out(Call({{"contract", ZT_CORE_SERVICE_CONTRACTID},
                             {"service", true},
                             {"interface", "ztIXCoreService"},
                             {"method", "CreateSimplifier"},
                             {"args", {ztSampleEngine::kSimplifier}}}),
                       "simplifier");
    m_words =
        Made(ZT_WILD_CARD_WORD_LIST_CONTRACTID, "ztIXWordList", kWork + "/headwords/wordlist.cfg");
    m_index = Made(ZT_INDEX_CONTRACTID, "ztIXIndex", kWork + "/index/index.cfg");
    m_files = Made(ZT_FILE_SYSTEM_CONTRACTID, "ztIXFileSystem", kWork + "/articles/fs.cfg");
  }
  // Undoes SetUp in reverse order, dropping the engine's objects before the base class tears the
  // platform down.
  void TearDown() override {
    m_pEngine.reset();
    ztBridgeTest::TearDown();
  }

  // Sends the request as JSON text and parses the answer without checking its status, so tests use
  // it for calls expected to fail; an array request is a batch and answers with an array.
  json Play(const json& request) { return json::parse(m_gateway.Call(request.dump())); }
  // One call that must succeed.
  json Call(const json& request) {
    json answer = Play(request);
    // EXPECT rather than ASSERT, so a failed call is reported but the test goes on with its
    // answer.
    EXPECT_EQ(answer["status"], 0) << request << " -> " << answer;
    return answer;
  }
  json Out(const json& answer, const char* name) { return answer["out"][name]; }
  // args defaults to an empty array, so methods without arguments still send one.
  static json On(const json& handle, const char* interface, const char* method,
                 const json& args = json::array()) {
    return {{"handle", handle}, {"interface", interface}, {"method", method}, {"args", args}};
  }
  // A new component configured from a file.
  json Made(const char* contract, const char* interface, const std::string& file) {
    // Without a "service" key the contract yields a new instance whose handle the gateway keeps;
    // SetFileName then loads the given config into it.
    json handle = Call({{"contract", contract}, {"interface", interface}})["handle"];
    Call(On(handle, interface, "SetFileName", json::array({file})));
    return handle;
  }
  // A cursor's elements, read call by call.
  std::vector<PRUint32> Elements(const json& cursor) {
    // The count and each element take a gateway call of their own, so the per-index path is
    // exercised, while ::Elements(ZTCursor*) reads the engine's array in one piece.
    const PRUint32 count = Out(Call(On(cursor, "ztIXCursor", "GetCount")), "count");
    std::vector<PRUint32> out;
    for (PRUint32 i = 0; i < count; ++i) {
      out.push_back(Out(Call(On(cursor, "ztIXCursor", "GetElement", {i})), "value"));
    }
    return out;
  }

  ztScriptGateway m_gateway;
  std::unique_ptr<ztSampleEngine> m_pEngine;
  json m_simplifier, m_words, m_index, m_files;
};

// For modes 1 to 3 the gateway's key and word list must match the engine's; the gateway's null and
// empty-text arguments are matched by two null pointers on the engine side.
TEST_F(FindScriptGatewayTest, ALookUpCallByCall) {
  for (int mode : {1, 2, 3}) {
    const char* word = "Crème";
    const std::string key =
        Out(Call(On(m_simplifier, "ztIXStringSimplifier", "Simplify", {word})), "result");
    json words =
        Out(Call(On(m_words, "ztIXWordList", "GetWords", {mode, 0, nullptr, "", key})), "words");
    char* engineKey = nullptr;
    // SimplifyToNew allocates the key, so it is freed with PR_Free only after the engine's lookup
    // has used it; comparing keys first tells a simplifier mismatch from a word-list mismatch.
    ASSERT_EQ(m_pEngine->m_pSimplifier->SimplifyToNew(word, &engineKey, nullptr), 0);
    EXPECT_EQ(key, engineKey);
    ZTCursor* expected = nullptr;
    ASSERT_EQ(m_pEngine->m_words.GetWords(mode, 0, nullptr, nullptr, engineKey, &expected), 0);
    PR_Free(engineKey);
    EXPECT_EQ(Elements(words), ::Elements(expected)) << mode;
    expected->Release();
    // Each mode's word cursor is released so handles do not pile up across the loop.
    Call({{"release", words}});
  }
  // The word table is a native table, not a cursor record set.
  json table = Out(Call({{"contract", ZT_FIND_SERVICE_CONTRACTID},
                         {"service", true},
                         {"interface", "ztIXFindService"},
                         {"method", "OpenRecordSet"},
                         {"args", {"native:" + kWork + "/headwords/words"}}}),
                   "recordSet");
  // The same handle answers one interface and refuses another, so the interface named in a call is
  // checked against the object on every call.
  EXPECT_EQ(Play(On(table, "ztIXXTable", "GetCount"))["status"], 0);
  EXPECT_EQ(Play(On(table, "ztIXCursorRecordSet", "GetInternalCursor"))["status"], kNoInterface);
}

// A search is scored, ranked and its best article highlighted through the gateway, each step then
// repeated on the engine and the results compared.
TEST_F(FindScriptGatewayTest, ASearchScoredAndHighlighted) {
  const char* query = "milk or café";
  json result =
      Out(Call(On(m_index, "ztIXIndex", "SearchExpression", {query, 0, m_simplifier, nullptr})),
          "result");
  json documents = Out(Call(On(result, "ztIXIndexResult", "GetDocumentList")), "documents");
  json scorer = Call(
      {{"contract", ZT_PERTINENCE_SCORER_CONTRACTID}, {"interface", "ztIXIndexScorer"}})["handle"];
  // The scorer handle goes in as an argument; the gateway resolves it to its object before the
  // index result runs it.
  Call(On(result, "ztIXIndexResult", "RunScorer", json::array({scorer})));
  json scores = Out(Call(On(scorer, "ztIXIndexScorer", "GetCursorScorer")), "scorer");
  Call(On(scores, "ztIXCursorScorer", "SetUnsortedCursor", json::array({documents})));
  // The same 1 is given to GetCursor, GetSharedUnsignedScores and GetUnsignedScore, so ranking and
  // scores are read under one setting.
  json ranked = Out(Call(On(scores, "ztIXCursorScorer", "GetCursor", {1})), "cursor");
  const std::vector<PRUint32> order = Elements(ranked);

  ZTIndexResult* expected = nullptr;
  ASSERT_EQ(
      m_pEngine->m_index.SearchExpression(query, 0, m_pEngine->m_pSimplifier, nullptr, &expected),
      0);
  ZTCursor* expectedDocuments = nullptr;
  // engineScorer lives on the stack, so it is absent from the release list at the end.
  ZTPertinenceScorer engineScorer;
  ZTCursorScorer* engineScores = nullptr;
  ZTCursor* engineRanked = nullptr;
  const PRUint32* values = nullptr;
  ASSERT_EQ(expected->GetDocumentList(&expectedDocuments), 0);
  ASSERT_EQ(expected->RunScorer(&engineScorer), 0);
  ASSERT_EQ(engineScorer.GetCursorScorer(&engineScores), 0);
  ASSERT_EQ(engineScores->SetUnsortedCursor(expectedDocuments), 0);
  ASSERT_EQ(engineScores->GetCursor(1, &engineRanked), 0);
  ASSERT_EQ(engineScores->GetSharedUnsignedScores(1, &values), 0);
  EXPECT_EQ(Elements(documents), ::Elements(expectedDocuments));
  ASSERT_EQ(order, ::Elements(engineRanked));
  // Guards order[0], used for the highlight below.
  ASSERT_FALSE(order.empty());
  // Score i through the gateway must equal values[i] for every i below the ranked count; values is
  // read while engineScores is still held.
  for (PRUint32 i = 0; i < order.size(); ++i) {
    EXPECT_EQ(Out(Call(On(scores, "ztIXCursorScorer", "GetUnsignedScore", {1, i})), "score"),
              values[i]);
  }
  // Past the scores: engine code 1 in the status's low bits.
  json beyond = Play(On(scores, "ztIXCursorScorer", "GetUnsignedScore", {1, order.size()}));
  EXPECT_EQ(beyond["status"].get<unsigned>() & 0xFFFFu, 1u);
  EXPECT_EQ(beyond["status"].get<unsigned>() & 0xFFFF0000u, 0x80780000u);

  // The best article with its hits anchored.
  json positions =
      Out(Call(On(result, "ztIXIndexResult", "GetHiliteInfo", {order[0]})), "positions");
  // The document id from the ranked cursor serves as the file id on both sides.
  json file = Out(Call(On(m_files, "ztIXFileSystem", "GetFileById", {order[0]})), "file");
  json data = Out(Call(On(file, "ztIXFSFile", "GetData")), "data");
  // The filter service is reached by contract with no handle of its own; the data and positions
  // handles go in as arguments and a binary handle comes out.
  json html = Out(Call({{"contract", ZT_FILTER_SERVICE_CONTRACTID},
                        {"service", true},
                        {"interface", "ztIXFilterService"},
                        {"method", "FilterHilite"},
                        {"args", {data, positions, "<b>", "</b>"}}}),
                  "result");
  const std::string text = Out(Call(On(html, "ztIXBinary", "GetStringData")), "data");
  ZTCursor* enginePositions = nullptr;
  ZTFSFile* engineFile = nullptr;
  ZTBinary* engineData = nullptr;
  ZTBinary* engineHtml = nullptr;
  ASSERT_EQ(expected->GetHiliteInfo(order[0], &enginePositions), 0);
  ASSERT_EQ(m_pEngine->m_files.GetFile(order[0], &engineFile), 0);
  ASSERT_EQ(engineFile->GetData(&engineData), 0);
  ASSERT_EQ(ztFilterHilite(engineData, enginePositions, "<b>", "</b>", &engineHtml), 0);
  EXPECT_EQ(text, Text(engineHtml));
  // The output must contain zthlt_, so two equal texts that carry no anchors cannot pass.
  EXPECT_NE(text.find("zthlt_"), std::string::npos);
  // Only engine objects are released here; the test leaves its gateway handles unreleased.
  for (ZTRefCount* object :
       std::initializer_list<ZTRefCount*>{expected, expectedDocuments, engineScores, engineRanked,
                                          enginePositions, engineFile, engineData, engineHtml}) {
    object->Release();
  }
}

// A directory reached by path answers ztIXFSDirectory but not ztIXFSFile; its first file, named
// and fetched again by full path, must be a file with the same id.
TEST_F(FindScriptGatewayTest, TheFileSystemWalkedByPath) {
  json entries =
      Out(Call(On(m_files, "ztIXFileSystem", "GetObjectByPath", {"/entries"})), "object");
  EXPECT_EQ(Play(On(entries, "ztIXFSDirectory", "GetFileCount"))["status"], 0);
  EXPECT_EQ(Play(On(entries, "ztIXFSFile", "GetData"))["status"], kNoInterface);
  json file = Out(Call(On(entries, "ztIXFSDirectory", "GetFileByIndex", {0})), "file");
  const std::string name = Out(Call(On(file, "ztIXFSObject", "GetName")), "name");
  json same =
      Out(Call(On(m_files, "ztIXFileSystem", "GetObjectByPath", {"/entries/" + name})), "object");
  EXPECT_EQ(Out(Call(On(same, "ztIXFSObject", "IsFile")), "isFile"), 1);
  // Ids are compared, not handles, since the two handles come from separate calls.
  EXPECT_EQ(Out(Call(On(same, "ztIXFSObject", "GetFSObjectId")), "id"),
            Out(Call(On(file, "ztIXFSObject", "GetFSObjectId")), "id"));
}

// The look-up of one keystroke as batches: the keys of every mode, the words of each, their
// counts; each batch answers as its calls one by one would.
TEST_F(FindScriptGatewayTest, ALookUpAsBatches) {
  // A prefix, an accented word, an upper-case word and "absent", all looked up under mode 2.
  const std::vector<std::string> typed = {"cr", "Crème", "CAFE", "absent"};
  json simplify = json::array();
  for (const std::string& word : typed) {
    simplify.push_back(On(m_simplifier, "ztIXStringSimplifier", "Simplify", {word}));
  }
  // One request of four calls; the answer is an array in the same order, one answer per call.
  json keys = Play(simplify);
  ASSERT_EQ(keys.size(), typed.size());
  json lookups = json::array();
  for (size_t i = 0; i < typed.size(); ++i) {
    // Each key is taken from its own answer in the first batch, so the second batch depends only
    // on those outs.
    lookups.push_back(
        On(m_words, "ztIXWordList", "GetWords", {2, 0, nullptr, "", keys[i]["out"]["result"]}));
  }
  json found = Play(lookups);
  json counts = json::array();
  for (size_t i = 0; i < typed.size(); ++i) {
    ASSERT_EQ(found[i]["status"], 0) << found[i];
    counts.push_back(On(found[i]["out"]["words"], "ztIXCursor", "GetCount"));
  }
  // The cursor handles made by the second batch stay live and are used in a third.
  json answered = Play(counts);
  for (size_t i = 0; i < typed.size(); ++i) {
    ZTCursor* expected = nullptr;
    const std::string key = keys[i]["out"]["result"];
    ASSERT_EQ(m_pEngine->m_words.GetWords(2, 0, nullptr, nullptr, key.c_str(), &expected), 0);
    // The batched count must match the engine's element count, and the cursor read call by call
    // must match its elements.
    EXPECT_EQ(answered[i]["out"]["count"], ::Elements(expected).size()) << typed[i];
    EXPECT_EQ(Elements(found[i]["out"]["words"]), ::Elements(expected)) << typed[i];
    expected->Release();
  }
}

// Each case is played with Play, so failure is expected; an exact status is checked where one is
// known, else only the engine prefix.
TEST_F(FindScriptGatewayTest, UntrustedCallsGetAClearStatus) {
  json cursor = Out(Call({{"contract", ZT_FIND_SERVICE_CONTRACTID},
                          {"service", true},
                          {"interface", "ztIXFindService"},
                          {"method", "NewCursor"},
                          {"args", {0, 3}}}),
                    "cursor");
  json scorer = Call(
      {{"contract", ZT_CURSOR_SCORER_CONTRACTID}, {"interface", "ztIXCursorScorer"}})["handle"];
  // Created and released at once, so later calls meet a handle that no longer names an object.
  json released = Call({{"contract", ZT_CURSOR_CONTRACTID}, {"interface", "ztIXCursor"}})["handle"];
  Call({{"release", released}});
  struct Case {
    const char* what;
    json call;
    unsigned status;  // 0: any engine code
  };
  // Values the engine itself judges (mode 77, operator 42, index 3 past the cursor's end, scores
  // asked before Init) carry the engine prefix; bad handles, nulls, wrong classes and a negative
  // index get kInvalidArg; an interface the word list lacks gives kNoInterface even for an
  // inherited method.
  const Case cases[] = {
      {"index past the end", On(cursor, "ztIXCursor", "GetElement", {3}), 0x8078000Au},
      {"scores before Init", On(scorer, "ztIXCursorScorer", "GetUnsignedScore", {0, 0}),
       0x80780002u},
      {"unknown mode", On(m_words, "ztIXWordList", "GetWords", {77, 0, nullptr, "", "x"}), 0},
      {"unknown operator", On(cursor, "ztIXCursor", "Merge", {cursor, 42}), 0},
      {"null required component", On(cursor, "ztIXCursor", "Merge", {nullptr, 1}), kInvalidArg},
      {"component of another class", On(cursor, "ztIXCursor", "Merge", {m_simplifier, 1}),
       kInvalidArg},
      {"released handle", On(released, "ztIXCursor", "GetCount"), kInvalidArg},
      {"released handle as argument", On(cursor, "ztIXCursor", "Merge", {released, 1}),
       kInvalidArg},
      {"negative index", On(cursor, "ztIXCursor", "GetElement", {-1}), kInvalidArg},
      {"word list as a record set", On(cursor, "ztIXCursor", "GetRecord", {m_words, 0, 0}),
       kInvalidArg},
      {"inherited method under an interface the object lacks",
       On(m_words, "ztIXRegExpWordList", "GetWords", {0, 0, nullptr, "", "x"}), kNoInterface},
  };
  for (const Case& c : cases) {
    const json answer = Play(c.call);
    const unsigned status = answer["status"];
    if (c.status) {
      EXPECT_EQ(status, c.status) << c.what << ": " << answer;
    } else {
      EXPECT_EQ(status & 0xFFFF0000u, 0x80780000u) << c.what << ": " << answer;
    }
  }
  // A text that is not UTF-8.
  const std::string bad = R"({"handle": )" + m_index.dump() +
                          R"(, "interface": "ztIXIndex", "method": "SearchExpression",)" +
                          " \"args\": [\"caf\xC3\", 0, null, null]}";
  // Only some failure status is required, not a particular one.
  EXPECT_NE(json::parse(m_gateway.Call(bad))["status"], 0);
}

}  // namespace
