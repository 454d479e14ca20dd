// The datasource through the platform over the sample work's tables: the headword table with
// its literals and link sequences, the articles' titles, the documents of a real search, the
// synthetic sequences, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/interfaces/ztIXCursorRecordSet.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXIndex.h"
#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "core/ZTBinary.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/nsIComponentManager.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"
#include "services/ztfindrdf/ztRDFVocabulary.h"

namespace {

// The sample work's directory in the build tree; every table and the index are read below it.
const std::string kWork = ZT_BINARY_DIR "/samples/cuisine";
// The datasources' prefix. Record n is the resource P + n, and field F is the property P + F.
const std::string P = "urn:zt:w:";
const std::string kRdf = ZT_RDF_NAMESPACE;

class RDFDataSourceTest : public ztBridgeTest {
 protected:
  // Each test starts with a datasource over the headword table. WORD is declared as data, SEE as
  // unsigned, and ENTRY as a link through FILENO whose targets take the prefix urn:zt:file:.
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_source = Source("headwords/words");
    ASSERT_TRUE(m_source);
    ASSERT_EQ(m_source->DeclareProperty("WORD", "DATA", nullptr, nullptr), NS_OK);
    ASSERT_EQ(m_source->DeclareProperty("SEE", "UNSIGNED", nullptr, nullptr), NS_OK);
    ASSERT_EQ(m_source->DeclareProperty("ENTRY", "LINK", "FILENO", "urn:zt:file:"), NS_OK);
  }

  // The component of the engine object that url makes.
  nsCOMPtr<ztIXRefCount> Made(const std::string& url) {
    nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
    nsCOMPtr<ztIXRefCount> made;
    // The factory turns a url such as recordset:native:<path> into an engine object.
    EXPECT_EQ(factory->CreateInstance(url.c_str(), getter_AddRefs(made)), NS_OK) << url;
    return made;
  }

  // A table of the sample work.
  nsCOMPtr<ztIXRecordSet> Table(const std::string& table) {
    nsCOMPtr<ztIXRecordSet> set;
    EXPECT_EQ(set.QueryFrom(Made("recordset:native:" + kWork + "/" + table).get()), NS_OK);
    return set;
  }

  // A datasource over set, prefix P, all-property "all".
  nsCOMPtr<ztIXRDFDataSource> Source(ztIXRecordSet* set) {
    nsCOMPtr<ztIXRDFDataSource> source =
        Create<ztIXRDFDataSource>(ZT_CONTRACTID("zt_rdfdatasource;2"));
    EXPECT_EQ(source->Init(set, P.c_str(), "all"), NS_OK);
    // A second Init with another prefix, on a source already initialised, is expected to fail.
    EXPECT_EQ(source->Init(set, "other:", "all"), NS_ERROR_FAILURE);
    return source;
  }

  nsCOMPtr<ztIXRDFDataSource> Source(const std::string& table) {
    return Source(Table(table).get());
  }

  nsCOMPtr<nsIRDFResource> Resource(const std::string& uri) {
    nsCOMPtr<nsIRDFService> rdf;
    EXPECT_EQ(
        ztGetService(ZT_RDF_SERVICE_CONTRACTID, NS_GET_IID(nsIRDFService), getter_VoidRefs(rdf)),
        NS_OK);
    nsCOMPtr<nsIRDFResource> resource;
    EXPECT_EQ(rdf->GetResource(nsCString(uri.c_str()), getter_AddRefs(resource)), NS_OK);
    return resource;
  }

  // The texts of the targets (resource URIs, literal values), or "error" on a failure.
  std::vector<std::string> Targets(ztIXRDFDataSource* source, const std::string& from,
                                   const std::string& property) {
    nsCOMPtr<nsISimpleEnumerator> targets;
    nsresult rv = source->GetTargets(Resource(from).get(), Resource(property).get(), PR_TRUE,
                                     getter_AddRefs(targets));
    // A failing GetTargets is encoded as a single text, so tests can compare errors and targets
    // alike.
    if (NS_FAILED(rv)) return {"error " + std::to_string(rv)};
    std::vector<std::string> texts;
    PRBool more = PR_FALSE;
    while (NS_SUCCEEDED(targets->HasMoreElements(&more)) && more) {
      nsCOMPtr<nsISupports> next;
      EXPECT_EQ(targets->GetNext(getter_AddRefs(next)), NS_OK);
      texts.push_back(Text(next.get()));
    }
    return texts;
  }

  static std::string Text(nsISupports* node) {
    nsCOMPtr<nsIRDFResource> resource;
    nsCOMPtr<nsIRDFLiteral> literal;
    // Resources give their URI and literals their narrowed value; anything else reads as "?".
    if (NS_SUCCEEDED(resource.QueryFrom(node))) {
      char* uri = nullptr;
      resource->GetValue(&uri);
      std::string text(uri);
      NS_Free(uri);
      return text;
    }
    if (NS_FAILED(literal.QueryFrom(node))) return "?";
    PRUnichar* value = nullptr;
    literal->GetValue(&value);
    std::string text = Narrow(value);
    NS_Free(value);
    return text;
  }

  // The engine's own value of a field of a record of a table of the work.
  static std::string EngineText(const std::string& table, const char* field, PRUint32 n) {
    // Reads the field straight from the engine, around the datasource, as the expected text. Each
    // reference taken is released.
    ZTIRecordSet* set = nullptr;
    EXPECT_EQ(ztCreateRecordSet(("native:" + kWork + "/" + table).c_str(), &set), 0);
    ZTIFldCollection* fields = nullptr;
    ZTIField* f = nullptr;
    ZTIRecord* record = nullptr;
    ZTBinary* data = nullptr;
    EXPECT_EQ(set->GetFldCollection(&fields), 0);
    EXPECT_EQ(fields->GetField(field, &f), 0);
    EXPECT_EQ(set->GetRecord(n, &record), 0);
    EXPECT_EQ(record->GetDataFieldValue(f, &data), 0);
    std::string text(reinterpret_cast<const char*>(data->GetData()));
    ztRelease(data);
    ztRelease(record);
    ztRelease(f);
    ztRelease(fields);
    ztRelease(set);
    return text;
  }

  PRUint32 Count(ztIXRDFDataSource* source) {
    std::vector<std::string> next = Targets(source, P + "_all|all", kRdf + "nextVal");
    // The all-sequence's nextVal is one past its last member, so the record count is nextVal - 1;
    // for example, "3" means 2 records. Any other answer gives 0.
    return next.size() == 1 ? static_cast<PRUint32>(std::stoul(next[0])) - 1 : 0;
  }
  PRUint32 Count() { return Count(m_source.get()); }

  // The documents of a search of the sample work's index, as the cursor the index gives.
  nsCOMPtr<ztIXCursor> Search(const char* query) {
    nsCOMPtr<ztIXIndex> index = Create<ztIXIndex>(ZT_INDEX_CONTRACTID);
    EXPECT_EQ(index->SetFileName((kWork + "/index/index.cfg").c_str()), NS_OK);
    nsCOMPtr<ztIXStringSimplifier> simplifier;
    // Searches the index with the simplifier made from that url.
    EXPECT_EQ(simplifier.QueryFrom(Made("simplifier:unicode:uni_case,uni_comp").get()), NS_OK);
    nsCOMPtr<ztIXIndexResult> result;
    EXPECT_EQ(index->SearchExpression(Wide(query).c_str(), 0, simplifier.get(), nullptr,
                                      getter_AddRefs(result)),
              NS_OK);
    nsCOMPtr<ztIXCursor> documents;
    EXPECT_EQ(result->GetDocumentList(getter_AddRefs(documents)), NS_OK);
    return documents;
  }

  nsCOMPtr<ztIXRDFDataSource> m_source;
};

using Texts = std::vector<std::string>;

TEST_F(RDFDataSourceTest, AnswersTheSequencesOfAllAndOfOne) {
  const PRUint32 count = Count();
  ASSERT_GT(count, 3u);
  const std::string last = std::to_string(count);
  // Members are 1-based: _1 is record 0 and _count is record count - 1, while _count+1 has no
  // target.
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_1"), Texts{P + "0"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_" + last),
            Texts{P + std::to_string(count - 1)});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_" + std::to_string(count + 1)),
            Texts{});
  // A resource of the all-property maps to its sequence, so P + "all" leads to _all|all.
  EXPECT_EQ(Targets(m_source.get(), P + "all", P + "all"), Texts{P + "_all|all"});
  // P + "+n" names a one-member sequence of record n: its nextVal is 2 and its _1 is P + n. With n
  // equal to the count it lies past the table and fails.
  EXPECT_EQ(Targets(m_source.get(), P + "+2", P + "all"), Texts{P + "_all|+2"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|+2", kRdf + "nextVal"), Texts{"2"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|+2", kRdf + "_1"), Texts{P + "2"});
  EXPECT_EQ(Targets(m_source.get(), P + "+" + last, P + "all"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});
  // _all without a "|" suffix is refused.
  EXPECT_EQ(Targets(m_source.get(), P + "_all", kRdf + "nextVal"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});
  // A resource outside the prefix has no targets, and that is not an error.
  EXPECT_EQ(Targets(m_source.get(), "elsewhere:1", P + "WORD"), Texts{});

  PRBool has = PR_FALSE;
  EXPECT_EQ(
      m_source->HasAssertion(Resource(P + "_all|all").get(), Resource(kRdf + "instanceOf").get(),
                             Resource(kRdf + "Seq").get(), PR_TRUE, &has),
      NS_OK);
  EXPECT_TRUE(has);
  // A numeric suffix after _all| is not a sequence, unlike all.
  EXPECT_EQ(m_source->HasAssertion(Resource(P + "_all|" + last).get(),
                                   Resource(kRdf + "instanceOf").get(),
                                   Resource(kRdf + "Seq").get(), PR_TRUE, &has),
            NS_ERROR_FAILURE);
}

TEST_F(RDFDataSourceTest, RecordsGiveLiteralsAndLinkSequences) {
  const PRUint32 count = Count();
  EXPECT_EQ(Targets(m_source.get(), P + "1", P + "WORD"),
            Texts{EngineText("headwords/words", "WORD", 1)});
  nsCOMPtr<nsIRDFNode> target;
  EXPECT_EQ(m_source->GetTarget(Resource(P + "1").get(), Resource(P + "WORD").get(), PR_TRUE,
                                getter_AddRefs(target)),
            NS_OK);
  EXPECT_EQ(Text(target.get()), EngineText("headwords/words", "WORD", 1));
  // The count is one past the last record, so its WORD is refused.
  EXPECT_EQ(m_source->GetTarget(Resource(P + std::to_string(count)).get(),
                                Resource(P + "WORD").get(), PR_TRUE, getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  // GetTarget refuses the link property ENTRY and an undeclared property alike, although
  // GetTargets answers ENTRY.
  EXPECT_EQ(m_source->GetTarget(Resource(P + "1").get(), Resource(P + "ENTRY").get(), PR_TRUE,
                                getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  EXPECT_EQ(m_source->GetTarget(Resource(P + "1").get(), Resource(P + "NONE").get(), PR_TRUE,
                                getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  Texts see = Targets(m_source.get(), P + "1", P + "SEE");
  ASSERT_EQ(see.size(), 1u);
  // SEE is unsigned, so its literal begins with a digit.
  EXPECT_NE(see[0].find_first_not_of("0123456789"), 0u);

  // Every headword links to its entry: one member, the entry's file number.
  EXPECT_EQ(Targets(m_source.get(), P + "1", P + "ENTRY"), Texts{P + "_ENTRY|1"});
  // A link becomes the sequence _ENTRY|n with nextVal 2: one member, a file URI under the declared
  // prefix, and no _2.
  EXPECT_EQ(Targets(m_source.get(), P + "_ENTRY|1", kRdf + "nextVal"), Texts{"2"});
  Texts file = Targets(m_source.get(), P + "_ENTRY|1", kRdf + "_1");
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0].rfind("urn:zt:file:", 0), 0u);
  EXPECT_EQ(Targets(m_source.get(), P + "_ENTRY|1", kRdf + "_2"), Texts{});
  // An undeclared property has no sequence.
  EXPECT_EQ(Targets(m_source.get(), P + "_NONE|1", kRdf + "_1"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});

  PRBool has = PR_FALSE;
  EXPECT_EQ(m_source->HasArcOut(Resource(P + "1").get(), Resource(P + "ENTRY").get(), &has), NS_OK);
  EXPECT_TRUE(has);
  // HasAssertion answers true for WORD even with an unrelated target resource.
  EXPECT_EQ(m_source->HasAssertion(Resource(P + "1").get(), Resource(P + "WORD").get(),
                                   Resource("anything").get(), PR_TRUE, &has),
            NS_OK);
  EXPECT_TRUE(has);
}

TEST_F(RDFDataSourceTest, RefusesBadDeclarationsAndServesTitles) {
  // Kinds are compared exactly, so a plural, lower case, a trailing space and an empty kind are
  // all invalid.
  for (const char* kind : {"LINKS", "link", "DATA ", ""}) {
    EXPECT_EQ(m_source->DeclareProperty("VARIANTS", kind, "X", "y"), NS_ERROR_INVALID_ARG) << kind;
  }
  // A property can be declared only once.
  EXPECT_EQ(m_source->DeclareProperty("WORD", "DATA", nullptr, nullptr), NS_ERROR_INVALID_ARG);
  // A field that the table lacks is refused, with some failure.
  EXPECT_NE(m_source->DeclareProperty("MISSING", "DATA", nullptr, nullptr), NS_OK);
  nsCOMPtr<nsISimpleEnumerator> none;
  EXPECT_EQ(m_source->GetAllResources(getter_AddRefs(none)), NS_ERROR_NOT_IMPLEMENTED);

  // A second datasource, over the articles' file table, serves titles in the same way.
  nsCOMPtr<ztIXRDFDataSource> files = Source("articles/files");
  ASSERT_EQ(files->DeclareProperty("TITLE", "DATA", nullptr, nullptr), NS_OK);
  ASSERT_EQ(files->DeclareProperty("PARENT", "UNSIGNED", nullptr, nullptr), NS_OK);
  for (PRUint32 n : {0u, 1u, 2u}) {
    EXPECT_EQ(Targets(files.get(), P + std::to_string(n), P + "TITLE"),
              Texts{EngineText("articles/files", "TITLE", n)});
  }
}

// The component is registered under its own class ID, which is its interface's IID.
TEST_F(RDFDataSourceTest, IsMadeByItsClassID) {
  nsCID cid;
  ASSERT_TRUE(cid.Parse("a313bf4a-54a9-4588-a0d6-5c78659b7257"));
  nsCOMPtr<nsIComponentManager> manager;
  ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(manager)), NS_OK);
  nsCOMPtr<nsIRDFDataSource> made;
  ASSERT_EQ(
      manager->CreateInstance(cid, nullptr, NS_GET_IID(nsIRDFDataSource), getter_VoidRefs(made)),
      NS_OK);
  nsCOMPtr<ztIXRDFDataSource> own;
  EXPECT_EQ(own.QueryFrom(made.get()), NS_OK);
  EXPECT_TRUE(NS_GET_IID(ztIXRDFDataSource).Equals(cid));
}

// A search's documents as the reader's result list shows them: the articles' file records that
// the search found, as a cursor record set, their sequence, their titles, and the headword whose
// entry link leads to one of them.
TEST_F(RDFDataSourceTest, ShowsASearchsDocuments) {
  nsCOMPtr<ztIXCursor> documents = Search("brûlée");
  ASSERT_TRUE(documents);
  std::vector<PRUint32> found(2, 0);
  PRUint32 count = 0;
  ASSERT_EQ(documents->GetCount(&count), NS_OK);
  ASSERT_EQ(count, 2u);  // the articles crème brûlée and crème
  for (PRUint32 i = 0; i < count; ++i) ASSERT_EQ(documents->GetElement(i, &found[i]), NS_OK);
  nsCOMPtr<ztIXFindService> find = Create<ztIXFindService>(ZT_FIND_SERVICE_CONTRACTID);
  nsCOMPtr<ztIXRecordSet> made;
  // A cursor record set presents the cursor's record numbers as records of articles/files. The
  // datasource's record i is therefore the i-th found document.
  ASSERT_EQ(find->OpenRecordSet("cursor:", getter_AddRefs(made)), NS_OK);
  nsCOMPtr<ztIXCursorRecordSet> hits;
  ASSERT_EQ(hits.QueryFrom(made.get()), NS_OK);
  ASSERT_EQ(hits->SetCursorAndRecordSet(documents.get(), Table("articles/files").get()), NS_OK);
  nsCOMPtr<ztIXRDFDataSource> source = Source(hits.get());
  ASSERT_EQ(source->DeclareProperty("TITLE", "DATA", nullptr, nullptr), NS_OK);

  // Two hits give a nextVal of 3.
  EXPECT_EQ(Targets(source.get(), P + "_all|all", kRdf + "nextVal"), Texts{"3"});
  Texts titles;
  for (PRUint32 i = 0; i < count; ++i) {
    const std::string hit = P + std::to_string(i);
    EXPECT_EQ(Targets(source.get(), P + "_all|all", kRdf + "_" + std::to_string(i + 1)),
              Texts{hit});
    const std::string title = EngineText("articles/files", "TITLE", found[i]);
    EXPECT_EQ(Targets(source.get(), hit, P + "TITLE"), Texts{title});
    titles.push_back(title);
  }
  // Record 2 lies past the two hits.
  EXPECT_EQ(Targets(source.get(), P + "2", P + "TITLE"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});
  // Sorted so that the check does not depend on the order of the documents.
  std::sort(titles.begin(), titles.end());
  ASSERT_EQ(titles, (Texts{"crème", "crème brûlée"}));

  // The headword crème brûlée links to the hit of that title.
  const PRUint32 words = Count();
  PRUint32 word = 0;
  // Scans the headwords in order for the one whose WORD is crème brûlée.
  while (word < words &&
         Targets(m_source.get(), P + std::to_string(word), P + "WORD") != Texts{"crème brûlée"}) {
    ++word;
  }
  ASSERT_LT(word, words);
  // Picks which of the two hits is titled crème brûlée.
  const PRUint32 hit = EngineText("articles/files", "TITLE", found[0]) == "crème brûlée" ? 0 : 1;
  // The entry link's file number equals that document's record number in articles/files.
  EXPECT_EQ(Targets(m_source.get(), P + "_ENTRY|" + std::to_string(word), kRdf + "_1"),
            Texts{"urn:zt:file:" + std::to_string(found[hit])});
}

}  // namespace
