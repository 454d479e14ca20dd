// The record-set, front-end and back-end components at their edges: what they answer for
// empty components, null and out-of-range arguments, unknown modes and operators, and the
// engine's cases that the components shape themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/findcommon/ztFindContracts.h"
#include "bridge/interfaces/ztIXCursorRecordSet.h"
#include "bridge/interfaces/ztIXFileSystem.h"
#include "bridge/interfaces/ztIXFilterService.h"
#include "bridge/interfaces/ztIXIndex.h"
#include "bridge/interfaces/ztIXWordList.h"
#include "bridge/interfaces/ztIXXTable.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "core/ZTBinary.h"
#include "find/ZTIRecordSet.h"
#include "platform/xpcom/nsIClassInfo.h"
#include "platform/xpcom/nsMemory.h"

namespace {

// The sample work compiled in the build tree; the headword table, index and article file system
// below are read from it.
const std::string kWork = ZT_BINARY_DIR "/samples/cuisine";
// Engine code 2 as the bridge maps it; here a scorer answers it when read before it holds scores
// or before it is sorted.
const nsresult kWrongState = ztMapResult(2);

// Every contract that the first test makes and checks with ExpectComponentRow: record sets,
// front-ends and services alike.
const char* const kContracts[] = {
    ZT_FIND_SERVICE_CONTRACTID,
    ZT_RECORD_SET_CONTRACTID,
    ZT_RECORD_CONTRACTID,
    ZT_FIELD_CONTRACTID,
    ZT_FLD_COLLECTION_CONTRACTID,
    ZT_CURSOR_CONTRACTID,
    ZT_CURSOR_COMPARATOR_CONTRACTID,
    ZT_CCRECORD_WRAPPER_CONTRACTID,
    ZT_CURSOR_FILTER_CONTRACTID,
    ZT_CFRECORD_WRAPPER_CONTRACTID,
    ZT_CFREMOVE_DUPLICATED_CONTRACTID,
    ZT_CURSOR_SCORER_CONTRACTID,
    ZT_RECORD_COMPARATOR_CONTRACTID,
    ZT_RECORD_COMPARATOR_BASE_FIELD_CONTRACTID,
    ZT_RECORD_COMPARATOR_DATA_FIELD_CONTRACTID,
    ZT_RECORD_COMPARATOR_SNUM_FIELD_CONTRACTID,
    ZT_RECORD_COMPARATOR_UNUM_FIELD_CONTRACTID,
    ZT_RECORD_COMPARATOR_CHAIN_CONTRACTID,
    ZT_RECORD_FILTER_CONTRACTID,
    ZT_RECORD_FILTER_JOIN_RSON_UNUM_CONTRACTID,
    ZT_RECORD_FILTER_UNUM_BIT_FIELD_CONTRACTID,
    ZT_RECORD_FILTER_UNUM_IN_CURSOR_CONTRACTID,
    ZT_RECORD_FILTER_HTML_CONTRACTID,
    ZT_INDEX_CONTRACTID,
    ZT_INDEX_RESULT_CONTRACTID,
    ZT_INDEX_SCORER_CONTRACTID,
    ZT_PERTINENCE_SCORER_CONTRACTID,
    ZT_WORD_LIST_CONTRACTID,
    ZT_REG_EXP_WORD_LIST_CONTRACTID,
    ZT_WILD_CARD_WORD_LIST_CONTRACTID,
    ZT_FILE_SYSTEM_CONTRACTID,
    ZT_FSOBJECT_CONTRACTID,
    ZT_FSDIRECTORY_CONTRACTID,
    ZT_FSFILE_CONTRACTID,
    ZT_CURSOR_RECORD_SET_CONTRACTID,
    ZT_XTABLE_CONTRACTID,
    ZT_FILTER_SERVICE_CONTRACTID,
};

class FindEdgeCasesTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    ASSERT_EQ(ztGetService(ZT_FIND_SERVICE_CONTRACTID, NS_GET_IID(ztIXFindService),
                           getter_VoidRefs(m_find)),
              NS_OK);
  }
  void TearDown() override {
    // m_find is dropped before ztBridgeTest::TearDown shuts the platform down, so the service is
    // not held past the shutdown.
    m_find = nullptr;
    ztBridgeTest::TearDown();
  }

  // The native: prefix chooses the native back-end, followed by the table's path in the sample
  // work.
  nsCOMPtr<ztIXRecordSet> OpenWords() {
    nsCOMPtr<ztIXRecordSet> table;
    EXPECT_EQ(m_find->OpenRecordSet(("native:" + kWork + "/headwords/words").c_str(),
                                    getter_AddRefs(table)),
              NS_OK);
    return table;
  }

  // Returns a cursor of count consecutive elements from start; NewCursor(5, 3) holds 5, 6 and 7.
  nsCOMPtr<ztIXCursor> NewCursor(PRUint32 start, PRUint32 count) {
    nsCOMPtr<ztIXCursor> cursor;
    EXPECT_EQ(m_find->NewCursor(start, count, getter_AddRefs(cursor)), NS_OK);
    return cursor;
  }

  // A component over a new engine buffer of these bytes.
  nsCOMPtr<ztIXBinary> Bytes(const std::string& bytes) {
    nsCOMPtr<ztIXBinary> out;
    EXPECT_EQ(WrapZTObject(new ZTBinary(bytes.data(), static_cast<PRUint32>(bytes.size())),
                           NS_GET_IID(ztIXBinary), getter_VoidRefs(out)),
              NS_OK);
    return out;
  }

  // The class ID of a component.
  static nsCID ClassOf(nsISupports* component) {
    nsCOMPtr<nsIClassInfo> info;
    EXPECT_EQ(info.QueryFrom(component), NS_OK);
    nsCID* cid = nullptr;
    EXPECT_EQ(info->GetClassID(&cid), NS_OK);
    // The ID is copied out before the buffer that GetClassID allocated is freed.
    const nsCID out = *cid;
    NS_Free(cid);
    return out;
  }

  nsCOMPtr<ztIXFindService> m_find;
};

TEST_F(FindEdgeCasesTest, EveryComponentIsMadeByContractIDAndRefusesAggregation) {
  for (const char* contract : kContracts) ExpectComponentRow(contract);
  // The cursor-comparator record wrapper answers for the cursor comparator interface but not for
  // the cursor filter one.
  nsCOMPtr<ztIXCCRecordWrapper> wrapper =
      Create<ztIXCCRecordWrapper>(ZT_CCRECORD_WRAPPER_CONTRACTID);
  nsCOMPtr<ztIXCursorComparator> comparator;
  nsCOMPtr<ztIXCursorFilter> filter;
  EXPECT_EQ(comparator.QueryFrom(wrapper.get()), NS_OK);
  EXPECT_EQ(filter.QueryFrom(wrapper.get()), NS_NOINTERFACE);
}

TEST_F(FindEdgeCasesTest, CursorFromBinaryReadsWholeBitmapWords) {
  struct Case {
    std::string bytes;
    std::vector<PRUint32> elements;
  };
  // Each case gives the buffer's bytes and the elements the cursor must list; the empty buffer and
  // the three-byte one both give an empty cursor, so bytes short of a whole word are not read.
  const Case cases[] = {
      {std::string("\x03\0\0\0\0\0\0\x80\xff\xff", 10), {0, 1, 63}},
      {std::string(), {}},
      {std::string("\xff\xff\xff", 3), {}},
  };
  for (const Case& c : cases) {
    nsCOMPtr<ztIXBinary> buffer = Bytes(c.bytes);
    nsCOMPtr<ztIXCursor> cursor;
    ASSERT_EQ(m_find->CursorFromBinary(buffer.get(), getter_AddRefs(cursor)), NS_OK);
    // The size tags a failure, since the bytes may not print.
    EXPECT_EQ(Elements(cursor.get()), c.elements) << c.bytes.size();
  }
}

TEST_F(FindEdgeCasesTest, CursorElementsAndTheirBounds) {
  nsCOMPtr<ztIXCursor> cursor = NewCursor(5, 3);
  EXPECT_EQ(Elements(cursor.get()), (std::vector<PRUint32>{5, 6, 7}));
  PRUint32 value = 0;
  // Valid indices are 0 to 2; 3, one past the end, and 0xFFFFFFFF, the largest index, both answer
  // engine code 10.
  EXPECT_EQ(cursor->GetElement(3, &value), ztMapResult(10));
  EXPECT_EQ(cursor->GetElement(0xFFFFFFFFu, &value), ztMapResult(10));
  EXPECT_EQ(cursor->GetElement(0, nullptr), NS_ERROR_INVALID_ARG);
  // Sorted without a comparator: by rank, reaching the engine with none.
  EXPECT_EQ(cursor->Sort(nullptr), NS_OK);
  PRInt32 found = 0;
  // Lookup tests for the value 6, not an index: the cursor has no index 6 but does hold 6.
  ASSERT_EQ(cursor->Lookup(6, &found), NS_OK);
  EXPECT_TRUE(found);
  nsCOMPtr<ztIXCursor> part;
  // Extract(1, 2) takes two elements from index 1 of 5, 6, 7, giving 6, 7; Extract(2, 5) asks for
  // five where only one remains, and fails.
  ASSERT_EQ(cursor->Extract(1, 2, getter_AddRefs(part)), NS_OK);
  EXPECT_EQ(Elements(part.get()), (std::vector<PRUint32>{6, 7}));
  EXPECT_NE(cursor->Extract(2, 5, getter_AddRefs(part)), NS_OK);
  EXPECT_NE(m_find->NewCursor(0x7FFFFFFFu, 2, getter_AddRefs(part)), NS_OK);
  // Operators the engine does not know.
  nsCOMPtr<ztIXCursor> other = NewCursor(6, 4);
  // Each operator outside the engine's set must fail with an engine code, whose top 16 bits are
  // 0x8078 throughout these tests.
  for (PRInt32 op : {0, 6, 99, -1}) {
    const nsresult rv = cursor->Merge(other.get(), op);
    EXPECT_TRUE(NS_FAILED(rv)) << op;
    EXPECT_EQ(rv & 0xFFFF0000u, 0x80780000u) << op;
  }
  // Operator 1 joins 5, 6, 7 with 6, 7, 8, 9 into 5 to 9 with no repeats, and the result replaces
  // the cursor's own elements.
  ASSERT_EQ(cursor->Merge(other.get(), 1), NS_OK);
  EXPECT_EQ(Elements(cursor.get()), (std::vector<PRUint32>{5, 6, 7, 8, 9}));
}

// The shared score array exists only after Init with a count; reading it before is a wrong
// state, not a read through null.
TEST_F(FindEdgeCasesTest, ScoresAreReadOnlyWithinTheScorersArray) {
  nsCOMPtr<ztIXCursorScorer> scorer = Create<ztIXCursorScorer>(ZT_CURSOR_SCORER_CONTRACTID);
  PRUint32 score = 0;
  PRInt32 signedScore = 0;
  EXPECT_EQ(scorer->GetUnsignedScore(0, 0, &score), kWrongState);
  // A new scorer is unsigned: the engine refuses its signed scores.
  EXPECT_EQ(scorer->GetSignedScore(0, 0, &signedScore), ztMapResult(1));
  // With a count of 0 there is still no array, so the answer is the wrong state and not code 1 for
  // an index past the end.
  ASSERT_EQ(scorer->Init(0, 0), NS_OK);
  EXPECT_EQ(scorer->GetUnsignedScore(0, 0, &score), kWrongState);
  // Init(3, 0) gives three unsigned scores: 40 set at index 2 plus 2 added reads back as 42, and
  // index 3 is past the end.
  ASSERT_EQ(scorer->Init(3, 0), NS_OK);
  ASSERT_EQ(scorer->SetUnsignedScore(2, 40), NS_OK);
  ASSERT_EQ(scorer->AddToUnsignedScore(2, 2), NS_OK);
  ASSERT_EQ(scorer->GetUnsignedScore(0, 2, &score), NS_OK);
  EXPECT_EQ(score, 42u);
  EXPECT_EQ(scorer->GetUnsignedScore(0, 3, &score), ztMapResult(1));
  EXPECT_EQ(scorer->GetUnsignedScore(1, 0, &score), kWrongState);  // not sorted yet
  // Init(2, 1) remakes the scorer as signed with two scores, so -5 at index 1 reads back and index
  // 2 is past the end.
  ASSERT_EQ(scorer->Init(2, 1), NS_OK);
  ASSERT_EQ(scorer->SetSignedScore(1, -5), NS_OK);
  ASSERT_EQ(scorer->GetSignedScore(0, 1, &signedScore), NS_OK);
  EXPECT_EQ(signedScore, -5);
  EXPECT_EQ(scorer->GetSignedScore(0, 2, &signedScore), ztMapResult(1));
}

TEST_F(FindEdgeCasesTest, HiliteBinaryAnchorsTheWordsAtThePositions) {
  const std::string document = "<?ZT W?>un<?ZT /W?> <?ZT W?>deux<?ZT /W?> <?ZT W?>trois<?ZT /W?>";
  nsCOMPtr<ztIXCursor> positions = NewCursor(0, 2);
  // NewCursor(0, 2) holds 0, 1; setting index 1 to 2 leaves positions 0 and 2, so un and trois are
  // marked and deux is left bare.
  ASSERT_EQ(positions->SetElement(1, 2), NS_OK);
  const ztUTF16String start = Wide("<b>");
  const ztUTF16String stop = Wide("</b>");
  nsCOMPtr<ztIXBinary> html;
  // A zero byte is appended because the find service refuses a document without one, as the second
  // call shows.
  ASSERT_EQ(m_find->HiliteBinary(Bytes(document + '\0').get(), positions.get(), start.c_str(),
                                 stop.c_str(), getter_AddRefs(html)),
            NS_OK);
  // Each marked word gets an anchor named zthlt_ plus its position, then the start and stop
  // strings around it; the ZT W markers do not remain in the output.
  const std::string expected =
      "<a name=\"zthlt_0\"></a><b>un</b> deux <a name=\"zthlt_2\"></a><b>trois</b>";
  EXPECT_EQ(Text(html.get()), expected);
  // Without its zero byte the document is refused here and accepted by the filter service.
  EXPECT_EQ(m_find->HiliteBinary(Bytes(document).get(), positions.get(), start.c_str(),
                                 stop.c_str(), getter_AddRefs(html)),
            ztMapResult(10));
  nsCOMPtr<ztIXFilterService> filter = Create<ztIXFilterService>(ZT_FILTER_SERVICE_CONTRACTID);
  nsCOMPtr<ztIXBinary> filtered;
  ASSERT_EQ(filter->FilterHilite(Bytes(document).get(), positions.get(), start.c_str(),
                                 stop.c_str(), getter_AddRefs(filtered)),
            NS_OK);
  EXPECT_EQ(Text(filtered.get()), expected);
  EXPECT_EQ(filter->FilterHilite(nullptr, positions.get(), start.c_str(), stop.c_str(),
                                 getter_AddRefs(filtered)),
            NS_ERROR_INVALID_ARG);
}

TEST_F(FindEdgeCasesTest, RecordSetsComeBackAsTheirOwnClass) {
  nsCOMPtr<ztIXRecordSet> table = OpenWords();
  // A native table's class ID is the ztIXXTable interface ID.
  EXPECT_TRUE(ClassOf(table.get()).Equals(NS_GET_IID(ztIXXTable)));
  nsCOMPtr<ztIXRecordSet> sub;
  // GetSubRecordSet(1, 3) takes three records from index 1, so its count below is 3.
  ASSERT_EQ(table->GetSubRecordSet(1, 3, getter_AddRefs(sub)), NS_OK);
  ZTIRecordSet* engineSub = nullptr;
  ASSERT_EQ(sub->GetZTRecordSet(&engineSub), NS_OK);
  // The sub-set's class is the ID that its engine object gives through GetLastZTIID, converted by
  // ztToNsID.
  EXPECT_TRUE(ClassOf(sub.get()).Equals(ztToNsID(*engineSub->GetLastZTIID())));
  engineSub->Release();
  PRUint32 count = 0;
  ASSERT_EQ(sub->GetCount(&count), NS_OK);
  EXPECT_EQ(count, 3u);

  // A cursor record set presents the records its cursor names.
  nsCOMPtr<ztIXRecordSet> made;
  // cursor: with nothing after it opens a cursor record set that has neither a cursor nor a table
  // yet.
  ASSERT_EQ(m_find->OpenRecordSet("cursor:", getter_AddRefs(made)), NS_OK);
  nsCOMPtr<ztIXCursorRecordSet> cursorSet;
  ASSERT_EQ(cursorSet.QueryFrom(made.get()), NS_OK);
  nsCOMPtr<ztIXCursor> cursor = NewCursor(2, 4);
  // A null table is refused and no cursor is kept either, so GetInternalCursor still fails.
  EXPECT_EQ(cursorSet->SetCursorAndRecordSet(cursor.get(), nullptr), NS_ERROR_INVALID_ARG);
  nsCOMPtr<ztIXCursor> none;
  EXPECT_NE(cursorSet->GetInternalCursor(getter_AddRefs(none)), NS_OK);
  ASSERT_EQ(cursorSet->SetCursorAndRecordSet(cursor.get(), table.get()), NS_OK);
  nsCOMPtr<ztIXCursor> internal;
  ASSERT_EQ(cursorSet->GetInternalCursor(getter_AddRefs(internal)), NS_OK);
  // NewCursor(2, 4) names records 2, 3, 4 and 5 of the table.
  EXPECT_EQ(Elements(internal.get()), (std::vector<PRUint32>{2, 3, 4, 5}));
  // A native table is not a cursor record set: setting one empties the component.
  ZTIRecordSet* native = nullptr;
  ASSERT_EQ(table->GetZTRecordSet(&native), NS_OK);
  // The native table's engine object is not a cursor record set, so SetZTRefCount fails and leaves
  // the component with no engine object at all, like a new one.
  EXPECT_EQ(cursorSet->SetZTRefCount(native), NS_ERROR_UNEXPECTED);
  native->Release();
  EXPECT_EQ(cursorSet->GetCount(&count), NS_ERROR_INVALID_ARG);
}

TEST_F(FindEdgeCasesTest, RecordSetsRefuseBadArguments) {
  nsCOMPtr<ztIXRecordSet> table = OpenWords();
  PRUint32 count = 0;
  ASSERT_EQ(table->GetCount(&count), NS_OK);
  nsCOMPtr<ztIXRecord> record;
  nsCOMPtr<ztIXRecordSet> sub;
  PRUint32 found = 0;
  struct Case {
    const char* what;
    nsresult rv;
    bool engine;  // an engine code, whichever
  };
  const ztUTF16String key = Wide("crème");
  // 0xDC00 is a low surrogate with no high one before it, so this text is not valid UTF-16.
  const PRUnichar loneSurrogate[] = {'c', 0xDC00, 'r', 0};
  // Each call runs as the array is built; where engine is set, any engine code passes, and
  // otherwise the component itself must answer invalid argument. count is one past the last
  // record.
  const Case cases[] = {
      {"record past the end", table->GetRecord(count, getter_AddRefs(record)), true},
      {"null out", table->GetRecord(0, nullptr), false},
      {"unknown mode", table->LookupText(key.c_str(), 99, &found), true},
      {"negative mode", table->LookupText(key.c_str(), -1, &found), true},
      {"null text", table->LookupText(nullptr, 0, &found), false},
      {"text that is not UTF-16", table->LookupText(loneSurrogate, 0, &found), true},
      {"null comparator", table->Merge(table.get(), 1, nullptr, 0), false},
      {"null filter", table->Filter(nullptr), false},
      {"sub-set past the end", table->GetSubRecordSet(count - 1, 2, getter_AddRefs(sub)), true},
  };
  for (const Case& c : cases) {
    if (c.engine) {
      EXPECT_EQ(c.rv & 0xFFFF0000u, 0x80780000u) << c.what;
    } else {
      EXPECT_EQ(c.rv, NS_ERROR_INVALID_ARG) << c.what;
    }
  }
  // The read past the end leaves record null.
  EXPECT_FALSE(record);
  // A cursor naming records beyond the set.
  nsCOMPtr<ztIXCursor> cursor = NewCursor(count, 2);
  EXPECT_NE(cursor->GetRecord(table.get(), 0, 0, getter_AddRefs(record)), NS_OK);
  EXPECT_NE(cursor->GetRecord(table.get(), 5, 0, getter_AddRefs(record)), NS_OK);
  // An opened set from a back-end that is not installed; the environment is free again.
  nsCOMPtr<ztIXRecordSet> missing;
  const nsresult rv = m_find->OpenRecordSet("nosuchbackend:x", getter_AddRefs(missing));
  EXPECT_EQ(rv & 0xFFFF0000u, 0x80780000u);
  EXPECT_FALSE(missing);
  EXPECT_EQ(m_find->OpenRecordSet(nullptr, getter_AddRefs(missing)), NS_ERROR_INVALID_ARG);
  EXPECT_TRUE(OpenWords());
}

TEST_F(FindEdgeCasesTest, EmptyComponentsAndNullArgumentsAnswerInvalidArgument) {
  // A record set made by contract ID alone has no engine object, so even GetCount is refused; a
  // bare cursor answers the same way.
  nsCOMPtr<ztIXRecordSet> empty = Create<ztIXRecordSet>(ZT_RECORD_SET_CONTRACTID);
  PRUint32 count = 0;
  EXPECT_EQ(empty->GetCount(&count), NS_ERROR_INVALID_ARG);
  nsCOMPtr<ztIXCursor> cursor = Create<ztIXCursor>(ZT_CURSOR_CONTRACTID);
  EXPECT_EQ(cursor->GetCount(&count), NS_ERROR_INVALID_ARG);
  nsCOMPtr<ztIXCursor> full = NewCursor(0, 2);
  // An empty component as an argument.
  EXPECT_EQ(full->Merge(cursor.get(), 1), NS_ERROR_INVALID_ARG);
  nsCOMPtr<ztIXCursor> out;
  EXPECT_EQ(m_find->ResolveRSUNum(nullptr, nullptr, nullptr, 0, getter_AddRefs(out)),
            NS_ERROR_INVALID_ARG);
  EXPECT_EQ(m_find->CursorFromBinary(nullptr, getter_AddRefs(out)), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(m_find->NewCursor(0, 1, nullptr), NS_ERROR_INVALID_ARG);
  // A file component made alone has no name to give.
  nsCOMPtr<ztIXFSFile> file = Create<ztIXFSFile>(ZT_FSFILE_CONTRACTID);
  PRUnichar* name = nullptr;
  EXPECT_EQ(file->GetName(&name), NS_ERROR_INVALID_ARG);
}

TEST_F(FindEdgeCasesTest, FrontEndsAtTheirEdges) {
  // A word list without its configuration fails in the engine.
  nsCOMPtr<ztIXWordList> list = Create<ztIXWordList>(ZT_WORD_LIST_CONTRACTID);
  nsCOMPtr<ztIXCursor> words;
  const nsresult rv = list->GetWords(1, 1, nullptr, nullptr, "x", getter_AddRefs(words));
  EXPECT_TRUE(NS_FAILED(rv));
  EXPECT_EQ(rv & 0xFFFF0000u, 0x80780000u);

  // The pertinence scorer takes exactly eight scores.
  nsCOMPtr<ztIXPertinenceScorer> scorer =
      Create<ztIXPertinenceScorer>(ZT_PERTINENCE_SCORER_CONTRACTID);
  // scores holds nine values, so no count reads past it; 7 and 9 are refused, only 8 is taken, and
  // 8 with a null array is refused.
  const PRUint32 scores[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(scorer->SetElementaryScores(7, scores), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(scorer->SetElementaryScores(9, scores), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(scorer->SetElementaryScores(8, nullptr), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(scorer->SetElementaryScores(8, scores), NS_OK);

  // A search with neither simplifier nor filter.
  nsCOMPtr<ztIXIndex> index = Create<ztIXIndex>(ZT_INDEX_CONTRACTID);
  ASSERT_EQ(index->SetFileName((kWork + "/index/index.cfg").c_str()), NS_OK);
  nsCOMPtr<ztIXIndexResult> result;
  ASSERT_EQ(
      index->SearchExpression(Wide("milk").c_str(), 0, nullptr, nullptr, getter_AddRefs(result)),
      NS_OK);
  nsCOMPtr<ztIXCursor> documents;
  ASSERT_EQ(result->GetDocumentList(getter_AddRefs(documents)), NS_OK);
  EXPECT_FALSE(Elements(documents.get()).empty());
  // RunScorer refuses a null scorer, unlike SearchExpression above, which took a null simplifier
  // and a null filter.
  EXPECT_EQ(result->RunScorer(nullptr), NS_ERROR_INVALID_ARG);
  nsCOMPtr<ztIXIndex> empty = Create<ztIXIndex>(ZT_INDEX_CONTRACTID);
  // An index with no engine object refuses a null engine object as unexpected and the operators as
  // an invalid argument.
  ASSERT_EQ(empty->SetZTRefCount(nullptr), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(empty->SetOperators("or(and(not(near(before"), NS_ERROR_INVALID_ARG);

  // A path is computed once and read again the same.
  nsCOMPtr<ztIXFileSystem> files = Create<ztIXFileSystem>(ZT_FILE_SYSTEM_CONTRACTID);
  ASSERT_EQ(files->SetFileName((kWork + "/articles/fs.cfg").c_str()), NS_OK);
  nsCOMPtr<ztIXFSDirectory> entries;
  // /entries is looked up by path from the root of the sample file system.
  ASSERT_EQ(files->GetDirByPath(Wide("/entries").c_str(), getter_AddRefs(entries)), NS_OK);
  nsCOMPtr<ztIXFSFile> file;
  ASSERT_EQ(entries->GetFileByIndex(0, getter_AddRefs(file)), NS_OK);
  PRUnichar* first = nullptr;
  PRUnichar* second = nullptr;
  ASSERT_EQ(file->GetPath(&first), NS_OK);
  ASSERT_EQ(file->GetPath(&second), NS_OK);
  // Each GetPath call allocates its own string, so both are freed.
  EXPECT_EQ(Narrow(first), Narrow(second));
  NS_Free(first);
  NS_Free(second);
  PRUint32 count = 0;
  ASSERT_EQ(entries->GetFileCount(&count), NS_OK);
  // count is one past the last file index, so GetFileByIndex refuses it.
  EXPECT_NE(entries->GetFileByIndex(count, getter_AddRefs(file)), NS_OK);
}

}  // namespace
