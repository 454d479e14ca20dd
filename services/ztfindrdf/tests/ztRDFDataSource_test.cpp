// The datasource through the platform over the sample work's tables: the headword table with
// its literals and link sequences, the articles' titles, the synthetic sequences, and the
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "core/ZTBinary.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztUTF16.h"
#include "services/ztfindrdf/ztRDFVocabulary.h"

namespace {

const std::string kWork = ZT_BINARY_DIR "/samples/cuisine";
const std::string P = "urn:zt:w:";
const std::string kRdf = ZT_RDF_NAMESPACE;

class RDFDataSourceTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_source = Source("headwords/words");
    ASSERT_TRUE(m_source);
    ASSERT_EQ(m_source->DeclareProperty("WORD", "DATA", nullptr, nullptr), NS_OK);
    ASSERT_EQ(m_source->DeclareProperty("SEE", "UNSIGNED", nullptr, nullptr), NS_OK);
    ASSERT_EQ(m_source->DeclareProperty("ENTRY", "LINK", "FILENO", "urn:zt:file:"), NS_OK);
  }

  // A datasource over a table of the sample work, prefix P, all-property "all".
  nsCOMPtr<ztIXRDFDataSource> Source(const std::string& table) {
    nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
    nsCOMPtr<ztIXRefCount> made;
    EXPECT_EQ(factory->CreateInstance(("recordset:native:" + kWork + "/" + table).c_str(),
                                      getter_AddRefs(made)),
              NS_OK);
    nsCOMPtr<ztIXRecordSet> set;
    EXPECT_EQ(set.QueryFrom(made.get()), NS_OK);
    nsCOMPtr<ztIXRDFDataSource> source =
        Create<ztIXRDFDataSource>(ZT_CONTRACTID("zt_rdfdatasource;2"));
    EXPECT_EQ(source->Init(set.get(), P.c_str(), "all"), NS_OK);
    EXPECT_EQ(source->Init(set.get(), "other:", "all"), NS_ERROR_FAILURE);
    return source;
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

  PRUint32 Count() {
    std::vector<std::string> next = Targets(m_source.get(), P + "_all|all", kRdf + "nextVal");
    return next.size() == 1 ? static_cast<PRUint32>(std::stoul(next[0])) - 1 : 0;
  }

  nsCOMPtr<ztIXRDFDataSource> m_source;
};

using Texts = std::vector<std::string>;

TEST_F(RDFDataSourceTest, AnswersTheSequencesOfAllAndOfOne) {
  const PRUint32 count = Count();
  ASSERT_GT(count, 3u);
  const std::string last = std::to_string(count);
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_1"), Texts{P + "0"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_" + last),
            Texts{P + std::to_string(count - 1)});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|all", kRdf + "_" + std::to_string(count + 1)),
            Texts{});
  EXPECT_EQ(Targets(m_source.get(), P + "all", P + "all"), Texts{P + "_all|all"});
  EXPECT_EQ(Targets(m_source.get(), P + "+2", P + "all"), Texts{P + "_all|+2"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|+2", kRdf + "nextVal"), Texts{"2"});
  EXPECT_EQ(Targets(m_source.get(), P + "_all|+2", kRdf + "_1"), Texts{P + "2"});
  EXPECT_EQ(Targets(m_source.get(), P + "+" + last, P + "all"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});
  EXPECT_EQ(Targets(m_source.get(), P + "_all", kRdf + "nextVal"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});
  EXPECT_EQ(Targets(m_source.get(), "elsewhere:1", P + "WORD"), Texts{});

  PRBool has = PR_FALSE;
  EXPECT_EQ(
      m_source->HasAssertion(Resource(P + "_all|all").get(), Resource(kRdf + "instanceOf").get(),
                             Resource(kRdf + "Seq").get(), PR_TRUE, &has),
      NS_OK);
  EXPECT_TRUE(has);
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
  EXPECT_EQ(m_source->GetTarget(Resource(P + std::to_string(count)).get(),
                                Resource(P + "WORD").get(), PR_TRUE, getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  EXPECT_EQ(m_source->GetTarget(Resource(P + "1").get(), Resource(P + "ENTRY").get(), PR_TRUE,
                                getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  EXPECT_EQ(m_source->GetTarget(Resource(P + "1").get(), Resource(P + "NONE").get(), PR_TRUE,
                                getter_AddRefs(target)),
            NS_ERROR_FAILURE);
  Texts see = Targets(m_source.get(), P + "1", P + "SEE");
  ASSERT_EQ(see.size(), 1u);
  EXPECT_NE(see[0].find_first_not_of("0123456789"), 0u);

  // Every headword links to its entry: one member, the entry's file number.
  EXPECT_EQ(Targets(m_source.get(), P + "1", P + "ENTRY"), Texts{P + "_ENTRY|1"});
  EXPECT_EQ(Targets(m_source.get(), P + "_ENTRY|1", kRdf + "nextVal"), Texts{"2"});
  Texts file = Targets(m_source.get(), P + "_ENTRY|1", kRdf + "_1");
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0].rfind("urn:zt:file:", 0), 0u);
  EXPECT_EQ(Targets(m_source.get(), P + "_ENTRY|1", kRdf + "_2"), Texts{});
  EXPECT_EQ(Targets(m_source.get(), P + "_NONE|1", kRdf + "_1"),
            Texts{"error " + std::to_string(NS_ERROR_FAILURE)});

  PRBool has = PR_FALSE;
  EXPECT_EQ(m_source->HasArcOut(Resource(P + "1").get(), Resource(P + "ENTRY").get(), &has), NS_OK);
  EXPECT_TRUE(has);
  EXPECT_EQ(m_source->HasAssertion(Resource(P + "1").get(), Resource(P + "WORD").get(),
                                   Resource("anything").get(), PR_TRUE, &has),
            NS_OK);
  EXPECT_TRUE(has);
}

TEST_F(RDFDataSourceTest, RefusesBadDeclarationsAndServesTitles) {
  for (const char* kind : {"LINKS", "link", "DATA ", ""}) {
    EXPECT_EQ(m_source->DeclareProperty("VARIANTS", kind, "X", "y"), NS_ERROR_INVALID_ARG) << kind;
  }
  EXPECT_EQ(m_source->DeclareProperty("WORD", "DATA", nullptr, nullptr), NS_ERROR_INVALID_ARG);
  EXPECT_NE(m_source->DeclareProperty("MISSING", "DATA", nullptr, nullptr), NS_OK);
  nsCOMPtr<nsISimpleEnumerator> none;
  EXPECT_EQ(m_source->GetAllResources(getter_AddRefs(none)), NS_ERROR_NOT_IMPLEMENTED);

  nsCOMPtr<ztIXRDFDataSource> files = Source("articles/files");
  ASSERT_EQ(files->DeclareProperty("TITLE", "DATA", nullptr, nullptr), NS_OK);
  ASSERT_EQ(files->DeclareProperty("PARENT", "UNSIGNED", nullptr, nullptr), NS_OK);
  for (PRUint32 n : {0u, 1u, 2u}) {
    EXPECT_EQ(Targets(files.get(), P + std::to_string(n), P + "TITLE"),
              Texts{EngineText("articles/files", "TITLE", n)});
  }
}

}  // namespace
