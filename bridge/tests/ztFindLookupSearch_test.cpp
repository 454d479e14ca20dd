// A look-up and a search run through the record-set, word-list, index and file-system
// components alone, as the reader window runs them, on the sample work compiled by zt build (or
// the work in ZT_TEST_WORK, GCIDE for instance): every answer equals the engine's own answer
// to the same call.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/interfaces/ztIXCoreService.h"
#include "bridge/interfaces/ztIXCursorRecordSet.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXFileSystem.h"
#include "bridge/interfaces/ztIXFilterService.h"
#include "bridge/interfaces/ztIXIndex.h"
#include "bridge/interfaces/ztIXWordList.h"
#include "bridge/interfaces/ztIXXTable.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "core/ZTBinary.h"
#include "core/ZTEnvir.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorScorer.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecordSet.h"
#include "find/ztResolveRS.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/ZTPertinenceScorer.h"
#include "frontends/wordlist/ZTRegExpWordList.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "modules/hiliter/ztFilterHilite.h"
#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsMemory.h"

namespace {

// kOnSample holds only when the work is the sample compiled in the build tree; checks that are
// true for the sample alone depend on it.
const std::string kWork = ztSampleEngine::Directory();
const bool kOnSample = kWork == ZT_BINARY_DIR "/samples/cuisine";
const char* const kSimplifier = ztSampleEngine::kSimplifier;

// Each test asks a component and its engine twin the same question; the components are set up once
// per test from the work's configuration files.
class FindLookupSearchTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_pEngine = std::make_unique<ztSampleEngine>();
    // As the work's description says: its index tables are presorted.
    nsCOMPtr<ztIXFactory> factory;
    ASSERT_EQ(
        ztGetService(ZT_FACTORY_CONTRACTID, NS_GET_IID(ztIXFactory), getter_VoidRefs(factory)),
        NS_OK);
    // The value is set before m_index below reads its configuration.
    ASSERT_EQ(factory->SetValue("ZTF_FE_INDEX_PRESORTED", "1"), NS_OK);
    ASSERT_EQ(ztGetService(ZT_FIND_SERVICE_CONTRACTID, NS_GET_IID(ztIXFindService),
                           getter_VoidRefs(m_find)),
              NS_OK);
    nsCOMPtr<ztIXCoreService> core = Create<ztIXCoreService>(ZT_CORE_SERVICE_CONTRACTID);
    // The reader's simplifier, by the same name as the engine's own, so both sides build the same
    // keys.
    ASSERT_EQ(core->CreateSimplifier(kSimplifier, getter_AddRefs(m_simplifier)), NS_OK);
    m_words = Create<ztIXWildCardWordList>(ZT_WILD_CARD_WORD_LIST_CONTRACTID);
    // Each front-end component reads the configuration of its part of the work: the headword list,
    // the index and the article file system.
    ASSERT_EQ(m_words->SetFileName((kWork + "/headwords/wordlist.cfg").c_str()), NS_OK);
    m_index = Create<ztIXIndex>(ZT_INDEX_CONTRACTID);
    ASSERT_EQ(m_index->SetFileName((kWork + "/index/index.cfg").c_str()), NS_OK);
    m_files = Create<ztIXFileSystem>(ZT_FILE_SYSTEM_CONTRACTID);
    ASSERT_EQ(m_files->SetFileName((kWork + "/articles/fs.cfg").c_str()), NS_OK);
  }
  void TearDown() override {
    // Engine objects and components are all released before ztBridgeTest::TearDown shuts the
    // platform down.
    m_pEngine.reset();
    m_find = nullptr;
    m_simplifier = nullptr;
    m_words = nullptr;
    m_index = nullptr;
    m_files = nullptr;
    ztBridgeTest::TearDown();
  }

  // The key of a look-up as the reader simplifies it.
  std::string Simplified(const char* word) {
    PRUnichar* simplified = nullptr;
    // The word is widened to UTF-16 for the component and the key narrowed back, so it compares as
    // a std::string with the engine's key.
    EXPECT_EQ(m_simplifier->Simplify(Wide(word).c_str(), &simplified), NS_OK);
    const std::string key = Narrow(simplified);
    NS_Free(simplified);
    return key;
  }

  nsCOMPtr<ztIXFindService> m_find;
  nsCOMPtr<ztIXStringSimplifier> m_simplifier;
  nsCOMPtr<ztIXWildCardWordList> m_words;
  nsCOMPtr<ztIXIndex> m_index;
  nsCOMPtr<ztIXFileSystem> m_files;
  std::unique_ptr<ztSampleEngine> m_pEngine;  // made once the engine's modules can be found
};

TEST_F(FindLookupSearchTest, WordListLooksUpInEveryModeAsTheEngine) {
  struct Case {
    int mode;
    const char* word;
  };
  // Exact, begins-with and ends-with look-ups, with capitals, accents and a word that is not in
  // the list.
  const Case cases[] = {{ZTWordList::eExact, "Crème"},   {ZTWordList::eExact, "CAFE"},
                        {ZTWordList::eBeginsWith, "cr"}, {ZTWordList::eEndsWith, "e"},
                        {ZTWordList::eExact, "absent"},  {ZTWordList::eBeginsWith, "bé"}};
  for (const Case& c : cases) {
    const std::string key = Simplified(c.word);
    char* engineKey = nullptr;
    // The engine simplifies the same word; its key must equal the component's before the two
    // look-ups are compared.
    ASSERT_EQ(m_pEngine->m_pSimplifier->SimplifyToNew(c.word, &engineKey, nullptr), 0);
    EXPECT_EQ(key, engineKey) << c.word;
    ZTCursor* expected = nullptr;
    const int rc = m_pEngine->m_words.GetWords(c.mode, 0, nullptr, nullptr, engineKey, &expected);
    PR_Free(engineKey);
    nsCOMPtr<ztIXCursor> words;
    // The component's result must be the engine's code mapped, failure included; elements are
    // compared only when both succeed.
    EXPECT_EQ(m_words->GetWords(c.mode, 0, nullptr, nullptr, key.c_str(), getter_AddRefs(words)),
              ztMapResult(rc))
        << c.word;
    if (rc == 0) {
      EXPECT_EQ(Elements(words.get()), Elements(expected)) << c.word;
    }
    ztRelease(expected);
  }
}

TEST_F(FindLookupSearchTest, WildCardAndRegularExpressionWordsAsTheEngine) {
  nsCOMPtr<ztIXRegExpWordList> regExp = Create<ztIXRegExpWordList>(ZT_REG_EXP_WORD_LIST_CONTRACTID);
  ASSERT_EQ(regExp->SetFileName((kWork + "/headwords/wordlist.cfg").c_str()), NS_OK);
  struct Case {
    bool regExp;
    const char* pattern;
  };
  // Wild cards * and ? and two regular expressions, each of which must match some word of the
  // work.
  const Case cases[] = {
      {false, "cr*"}, {false, "?af?"}, {false, "*e"}, {true, "^cr.*e$"}, {true, "caf.*"}};
  ztIStringSimplifier* engineSimplifier = m_pEngine->m_pSimplifier;
  for (const Case& c : cases) {
    ZTCursor* expected = nullptr;
    nsCOMPtr<ztIXCursor> words;
    // The engine is asked first, with its own simplifier; the component then, with the reader's
    // simplifier component.
    const int rc = c.regExp ? m_pEngine->m_regExpWords.GetRegExpWords(engineSimplifier, nullptr,
                                                                      c.pattern, nullptr, &expected)
                            : m_pEngine->m_words.GetWildCardWords(engineSimplifier, nullptr,
                                                                  c.pattern, nullptr, &expected);
    // The engine must succeed for every pattern before the component is compared.
    ASSERT_EQ(rc, 0) << c.pattern;
    ASSERT_EQ(c.regExp ? regExp->GetRegExpWords(m_simplifier.get(), nullptr, c.pattern, nullptr,
                                                getter_AddRefs(words))
                       : m_words->GetWildCardWords(m_simplifier.get(), nullptr, c.pattern, nullptr,
                                                   getter_AddRefs(words)),
              NS_OK);
    EXPECT_EQ(Elements(words.get()), Elements(expected)) << c.pattern;
    // An empty answer on both sides would agree without testing anything, so every pattern must
    // find words.
    EXPECT_FALSE(Elements(expected).empty()) << c.pattern;
    ztRelease(expected);
  }
}

// The words found lead to their entries' article files, through the link of the word table,
// as the tables and fields the components hand out.
TEST_F(FindLookupSearchTest, LinksLeadToTheSameArticlesAsTheEngine) {
  nsCOMPtr<ztIXRecordSet> table;
  ASSERT_EQ(m_find->OpenRecordSet(("native:" + kWork + "/headwords/words").c_str(),
                                  getter_AddRefs(table)),
            NS_OK);
  nsCOMPtr<ztIXXTable> native;
  // The words table is a native table and not a cursor record set.
  EXPECT_EQ(native.QueryFrom(table.get()), NS_OK);
  nsCOMPtr<ztIXCursorRecordSet> notCursor;
  EXPECT_EQ(notCursor.QueryFrom(table.get()), NS_NOINTERFACE);

  nsCOMPtr<ztIXFldCollection> fields;
  ASSERT_EQ(table->GetFldCollection(getter_AddRefs(fields)), NS_OK);
  nsCOMPtr<ztIXField> entry;
  // ENTRY must be a link; its sub-record set is the entries table, whose FILENO field the
  // resolution reads.
  ASSERT_EQ(fields->GetFieldByName("ENTRY", getter_AddRefs(entry)), NS_OK);
  PRInt32 isLink = 0;
  ASSERT_EQ(entry->IsLink(&isLink), NS_OK);
  EXPECT_TRUE(isLink);
  nsCOMPtr<ztIXRecordSet> entries;
  ASSERT_EQ(entry->GetLinkSubRecordSet(getter_AddRefs(entries)), NS_OK);
  nsCOMPtr<ztIXFldCollection> entryFields;
  ASSERT_EQ(entries->GetFldCollection(getter_AddRefs(entryFields)), NS_OK);
  nsCOMPtr<ztIXField> fileNo;
  ASSERT_EQ(entryFields->GetFieldByName("FILENO", getter_AddRefs(fileNo)), NS_OK);

  const std::string key = Simplified("cr");
  nsCOMPtr<ztIXCursor> words;
  ASSERT_EQ(m_words->GetWords(ZTWordList::eBeginsWith, 0, nullptr, nullptr, key.c_str(),
                              getter_AddRefs(words)),
            NS_OK);
  nsCOMPtr<ztIXCursor> files;
  // ResolveRSLink follows each found word's ENTRY link and gathers the FILENO values as a cursor
  // of article files.
  ASSERT_EQ(m_find->ResolveRSLink(words.get(), table.get(), entry.get(), fileNo.get(), 0,
                                  getter_AddRefs(files)),
            NS_OK);

  // The engine, over the objects the components hold.
  ZTCursor* engineWords = nullptr;
  ZTIRecordSet* engineTable = nullptr;
  ZTIField* engineEntry = nullptr;
  ZTIField* engineFileNo = nullptr;
  // The engine objects are taken out of the components, so both sides resolve over the very same
  // table and fields; each is released at the end.
  ASSERT_EQ(words->GetZTCursor(&engineWords), NS_OK);
  ASSERT_EQ(table->GetZTRecordSet(&engineTable), NS_OK);
  ASSERT_EQ(entry->GetZTField(&engineEntry), NS_OK);
  ASSERT_EQ(fileNo->GetZTField(&engineFileNo), NS_OK);
  ZTCursor* expected = nullptr;
  ASSERT_EQ(
      ztResolveRSLink(engineWords, engineTable, engineEntry, engineFileNo, 0, nullptr, &expected),
      0);
  EXPECT_EQ(Elements(files.get()), Elements(expected));
  EXPECT_FALSE(Elements(files.get()).empty());

  // A link field's value comes back as the component of the record set's own class.
  nsCOMPtr<ztIXRecord> record;
  // The record of the first word found; its ENTRY value comes back as a record set.
  ASSERT_EQ(table->GetRecord(Elements(words.get())[0], getter_AddRefs(record)), NS_OK);
  nsCOMPtr<ztIXRecordSet> linked;
  ASSERT_EQ(record->GetLinkFieldValue(entry.get(), getter_AddRefs(linked)), NS_OK);
  ZTIRecordSet* engineLinked = nullptr;
  ASSERT_EQ(linked->GetZTRecordSet(&engineLinked), NS_OK);
  nsCOMPtr<nsIClassInfo> info;
  ASSERT_EQ(info.QueryFrom(linked.get()), NS_OK);
  nsCID* cid = nullptr;
  ASSERT_EQ(info->GetClassID(&cid), NS_OK);
  // The linked set's class ID is the ID that its engine object gives through GetLastZTIID.
  EXPECT_TRUE(cid->Equals(ztToNsID(*engineLinked->GetLastZTIID())));
  NS_Free(cid);
  // Every engine object handed out in this test is released once, in a single loop.
  for (ZTRefCount* object : std::initializer_list<ZTRefCount*>{
           engineWords, engineTable, engineEntry, engineFileNo, expected, engineLinked}) {
    object->Release();
  }
}

// A query with every operator, scored by pertinence, its hits highlighted in the article.
TEST_F(FindLookupSearchTest, SearchScoresAndHighlightsAsTheEngine) {
  // One query for each operator: a plain word, and, or, not, near, before, a quoted phrase and a
  // wild card.
  const char* const queries[] = {"café",
                                 "milk and coffee",
                                 "milk or sugar",
                                 "milk not café",
                                 "café near crème",
                                 "café before crème",
                                 "\"hot milk\"",
                                 "cr*"};
  nsCOMPtr<ztIXFilterService> filter;
  ASSERT_EQ(ztGetService(ZT_FILTER_SERVICE_CONTRACTID, NS_GET_IID(ztIXFilterService),
                         getter_VoidRefs(filter)),
            NS_OK);
  for (const char* query : queries) {
    SCOPED_TRACE(query);
    ZTIndexResult* expected = nullptr;
    // The engine searches with its own simplifier and no filter; the component below uses the
    // reader's simplifier component.
    const int rc =
        m_pEngine->m_index.SearchExpression(query, 0, m_pEngine->m_pSimplifier, nullptr, &expected);
    nsCOMPtr<ztIXIndexResult> result;
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(m_index->SearchExpression(Wide(query).c_str(), 0, m_simplifier.get(), nullptr,
                                        getter_AddRefs(result)),
              NS_OK);
    nsCOMPtr<ztIXCursor> documents;
    ZTCursor* expectedDocuments = nullptr;
    ASSERT_EQ(result->GetDocumentList(getter_AddRefs(documents)), NS_OK);
    ASSERT_EQ(expected->GetDocumentList(&expectedDocuments), 0);
    // Documents must match as lists, order included.
    EXPECT_EQ(Elements(documents.get()), Elements(expectedDocuments));
    // Every query finds articles of the sample work (another work may have none).
    EXPECT_TRUE(!Elements(expectedDocuments).empty() || !kOnSample);

    // Scores by pertinence, best first.
    nsCOMPtr<ztIXPertinenceScorer> scorer =
        Create<ztIXPertinenceScorer>(ZT_PERTINENCE_SCORER_CONTRACTID);
    // The result fills the pertinence scorer; its cursor scorer then takes the documents unsorted
    // and gives them back ranked through GetCursor(1).
    ASSERT_EQ(result->RunScorer(scorer.get()), NS_OK);
    nsCOMPtr<ztIXCursorScorer> scores;
    ASSERT_EQ(scorer->GetCursorScorer(getter_AddRefs(scores)), NS_OK);
    nsCOMPtr<ztIXCursor> ranked;
    ASSERT_EQ(scores->SetUnsortedCursor(documents.get()), NS_OK);
    ASSERT_EQ(scores->GetCursor(1, getter_AddRefs(ranked)), NS_OK);
    ZTPertinenceScorer engineScorer;
    ZTCursorScorer* engineScores = nullptr;
    ZTCursor* engineRanked = nullptr;
    const PRUint32* engineValues = nullptr;
    // The engine side runs the same steps on its own scorer over its own documents.
    ASSERT_EQ(expected->RunScorer(&engineScorer), 0);
    ASSERT_EQ(engineScorer.GetCursorScorer(&engineScores), 0);
    ASSERT_EQ(engineScores->SetUnsortedCursor(expectedDocuments), 0);
    ASSERT_EQ(engineScores->GetCursor(1, &engineRanked), 0);
    // The engine's shared score array is read in place, index by index, against the component's
    // GetUnsignedScore.
    ASSERT_EQ(engineScores->GetSharedUnsignedScores(1, &engineValues), 0);
    const std::vector<PRUint32> order = Elements(ranked.get());
    EXPECT_EQ(order, Elements(engineRanked));
    // Each score is compared at the same rank, so the ranking and the values must agree together.
    for (PRUint32 i = 0; i < order.size(); ++i) {
      PRUint32 score = 0;
      ASSERT_EQ(scores->GetUnsignedScore(1, i, &score), NS_OK);
      EXPECT_EQ(score, engineValues[i]);
    }
    // order.empty() picks the code: 2, the wrong state, when no scores exist, and otherwise 1, for
    // one past the end.
    PRUint32 beyond = 0;
    // Past the scores; a scorer of no documents has no scores at all.
    EXPECT_EQ(scores->GetUnsignedScore(1, static_cast<PRUint32>(order.size()), &beyond),
              ztMapResult(order.empty() ? 2 : 1));

    // The best document's article, its hits highlighted.
    if (!order.empty()) {
      nsCOMPtr<ztIXCursor> positions;
      ZTCursor* expectedPositions = nullptr;
      ASSERT_EQ(result->GetHiliteInfo(order[0], getter_AddRefs(positions)), NS_OK);
      // Positions are compared before either side highlights with them.
      ASSERT_EQ(expected->GetHiliteInfo(order[0], &expectedPositions), 0);
      EXPECT_EQ(Elements(positions.get()), Elements(expectedPositions));
      nsCOMPtr<ztIXFSFile> file;
      // The document number is used as the article's file ID in the work's file system.
      ASSERT_EQ(m_files->GetFileById(order[0], getter_AddRefs(file)), NS_OK);
      nsCOMPtr<ztIXBinary> article;
      ASSERT_EQ(file->GetData(getter_AddRefs(article)), NS_OK);
      ZTBinary* articleBytes = nullptr;
      // The engine bytes of the component's article, so both sides highlight the very same data.
      ASSERT_EQ(article->GetZTBinary(&articleBytes), NS_OK);
      ZTBinary* expectedHtml = nullptr;
      // The engine highlights the article's own bytes with its own positions and plain char
      // markers.
      ASSERT_EQ(ztFilterHilite(articleBytes, expectedPositions, "<b>", "</b>", &expectedHtml), 0);
      nsCOMPtr<ztIXBinary> html;
      ASSERT_EQ(filter->FilterHilite(article.get(), positions.get(), Wide("<b>").c_str(),
                                     Wide("</b>").c_str(), getter_AddRefs(html)),
                NS_OK);
      EXPECT_EQ(Text(html.get()), Text(expectedHtml));
      // An anchor in the output shows that the positions landed in this article.
      EXPECT_NE(Text(html.get()).find("<a name=\"zthlt_"), std::string::npos);
      // The find service highlights a terminated document the same way.
      nsCOMPtr<ztIXBinary> terminated = Terminated(article.get());
      nsCOMPtr<ztIXBinary> found;
      // HiliteBinary needs a terminated document, which FilterHilite above does without.
      ASSERT_EQ(m_find->HiliteBinary(terminated.get(), positions.get(), Wide("<b>").c_str(),
                                     Wide("</b>").c_str(), getter_AddRefs(found)),
                NS_OK);
      EXPECT_EQ(Text(found.get()), Text(expectedHtml));
      // Engine objects of this iteration are released here; the component pointers go with the
      // loop's scope.
      articleBytes->Release();
      expectedHtml->Release();
      expectedPositions->Release();
    }
    engineRanked->Release();
    engineScores->Release();
    expectedDocuments->Release();
    expected->Release();
  }
}

TEST_F(FindLookupSearchTest, FileSystemWalkedByPathAsTheEngine) {
  nsCOMPtr<ztIXFSDirectory> root;
  ASSERT_EQ(m_files->GetRootDir(getter_AddRefs(root)), NS_OK);
  nsCOMPtr<ztIXFSDirectory> entries;
  ASSERT_EQ(root->GetDirByName(Wide("entries").c_str(), getter_AddRefs(entries)), NS_OK);
  PRUint32 count = 0;
  ASSERT_EQ(entries->GetFileCount(&count), NS_OK);
  ZTFSDirectory* engineEntries = nullptr;
  // The engine finds the directory by path and the component by name from the root; their file
  // counts must agree and be nonzero.
  ASSERT_EQ(m_pEngine->m_files.GetDir("/entries", &engineEntries), 0);
  PRUint32 expectedCount = 0;
  ASSERT_EQ(engineEntries->GetFileCount(&expectedCount), 0);
  EXPECT_EQ(count, expectedCount);
  engineEntries->Release();
  // A count of zero would leave no file to open at index 0 below.
  ASSERT_GT(count, 0u);

  nsCOMPtr<ztIXFSFile> file;
  ASSERT_EQ(entries->GetFileByIndex(0, getter_AddRefs(file)), NS_OK);
  // The path is the directory that holds the file.
  PRUnichar* path = nullptr;
  PRUnichar* name = nullptr;
  ASSERT_EQ(file->GetPath(&path), NS_OK);
  ASSERT_EQ(file->GetName(&name), NS_OK);
  EXPECT_EQ(Narrow(path), "/entries");
  // The engine's GetFile takes a full path, so the directory and the name are joined.
  const std::string filePath = Narrow(path) + "/" + Narrow(name);
  NS_Free(path);
  NS_Free(name);
  PRUint32 id = 0;
  // The file's ID must be the one the engine gives for the same path.
  ASSERT_EQ(file->GetFSObjectId(&id), NS_OK);
  ZTFSFile* engineFile = nullptr;
  ASSERT_EQ(m_pEngine->m_files.GetFile(filePath.c_str(), &engineFile), 0);
  PRUint32 engineId = 0;
  ASSERT_EQ(engineFile->GetFSObjectId(&engineId), 0);
  EXPECT_EQ(id, engineId);
  engineFile->Release();

  // An object found by path is the component of its own kind.
  struct Case {
    std::string path;
    bool isFile;
  };
  // A directory and a file: each found object answers only for its own kind's interface, and
  // IsFile agrees.
  for (const Case& c : {Case{"/entries", false}, Case{filePath, true}}) {
    nsCOMPtr<ztIXFSObject> object;
    ASSERT_EQ(m_files->GetObjectByPath(Wide(c.path.c_str()).c_str(), getter_AddRefs(object)),
              NS_OK);
    nsCOMPtr<ztIXFSDirectory> asDirectory;
    nsCOMPtr<ztIXFSFile> asFile;
    EXPECT_EQ(asDirectory.QueryFrom(object.get()), c.isFile ? NS_NOINTERFACE : NS_OK) << c.path;
    EXPECT_EQ(asFile.QueryFrom(object.get()), c.isFile ? NS_OK : NS_NOINTERFACE) << c.path;
    PRInt32 isFile = -1;
    ASSERT_EQ(object->IsFile(&isFile), NS_OK);
    EXPECT_EQ(isFile != 0, c.isFile);
    nsCOMPtr<ztIXFSDirectory> location;
    // Each kind must give its location as a directory.
    ASSERT_EQ(object->GetLocation(getter_AddRefs(location)), NS_OK);
  }
  nsCOMPtr<ztIXFSFile> missing;
  // A name absent from /entries fails and leaves missing null.
  EXPECT_NE(m_files->GetFileByPath(Wide("/entries/none.html").c_str(), getter_AddRefs(missing)),
            NS_OK);
  EXPECT_FALSE(missing);
}

}  // namespace
