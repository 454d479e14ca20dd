// The autocomplete session through the platform over a small work written here: level 0 maps
// the two-byte keys to headwords (level 1), which link to entries (level 2). Covers the
// statuses, the key of a multi-byte first character, case, the default suggestion, the
// reused list, entity replacement, empty linked sets and the bound on the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/interfaces/ztIXAutoComplete.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsIAutoCompleteSession.h"
#include "platform/xpcom/nsIComponentManager.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"
#include "services/ztautocomplete/tests/ztSuggestionListener.h"
#include "services/ztautocomplete/ztAutoCompleteKey.h"
#include "tools/writer/ZTTableWriter.h"
#include "tools/writer/ZTWriterRow.h"

namespace {

// Index i is row i of the words table and the number the keywords table stores; words 6 and 7 hold
// escaped text for the entity test.
const char* const kWords[] = {"crème", "Crème anglaise", "crème brûlée",  "crab", "éclair",
                              "écrou", "a &amp;lt; b",   "x &amp;amp; y", "abc",  "abd",
                              "abz"};
// Only crème brûlée has a note, shown once level 1 uses NOTE as its second text.
const char* const kNotes[] = {"", "", "f.", "", "", "", "", "", "", "", ""};
// Entries of each word: crème has one, Crème anglaise none, crème brûlée two.
const PRUint32 kEntryFirst[] = {0, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3};
// Together with kEntryFirst, each word's run in wordentries: crème gets row 0, crème brûlée rows 1
// and 2, the rest nothing.
const PRUint32 kEntryCount[] = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
const char* const kEntries[] = {"E0", "E1", "E2"};
// Copies of one headword under key "bb", more than the 300 a list is cut to.
const PRUint32 kManyCopies = 1000;

struct Key {
  const char* text;             // the beginning whose key it is
  std::vector<PRUint32> words;  // its headwords
};

// The words each beginning's key lists; "zz" has none, to give a found key with an empty list, and
// "bb" repeats word 7 to pass the bound.
std::vector<Key> Keys() {
  return {{"a ", {6}},          {"ab", {8, 9, 10}}, {"bb", std::vector<PRUint32>(kManyCopies, 7)},
          {"cr", {0, 1, 2, 3}}, {"x ", {7}},        {"zz", {}},
          {"éc", {4, 5}}};
}

// The numeric key of text, as ztAutoCompleteKey computes it from its wide form.
PRUint32 KeyOf(const char* text) {
  return ztAutoCompleteKey(Wide(text));
}

// A table of one unsigned field.
void WriteNumbers(const std::string& path, const char* field, const std::vector<PRUint32>& values) {
  ZTTableWriter writer;
  int n = -1;
  ASSERT_EQ(0, writer.AddNumField(field, "ULONG", &n));
  ASSERT_EQ(0, writer.Begin(path.c_str()));
  ZTWriterRow row(writer.GetFieldCount());
  for (PRUint32 value : values) {
    row.SetNum(n, value);
    ASSERT_EQ(0, writer.AddRow(row));
  }
  ASSERT_EQ(0, writer.Finish());
}

// Rows go in ascending order of KeyOf, the field marked as lookup field; each row links the next
// run of the keywords table, starting where the previous run ended and as long as its word list,
// so "zz" links a run of zero.
void WriteKeys(const std::string& dir) {
  std::vector<Key> keys = Keys();
  std::sort(keys.begin(), keys.end(),
            [](const Key& a, const Key& b) { return KeyOf(a.text) < KeyOf(b.text); });
  std::vector<PRUint32> targets;
  ZTTableWriter writer;
  ZTLinkFieldSpec spec;
  spec.m_pcTable = "../keywords";
  int key = -1, link = -1;
  ASSERT_EQ(0, writer.AddNumField("KEY", "ULONG", &key));
  ASSERT_EQ(0, writer.AddLinkField("WORDS", spec, &link));
  ASSERT_EQ(0, writer.SetLookupField(key));
  ASSERT_EQ(0, writer.Begin((dir + "/keys").c_str()));
  ZTWriterRow row(writer.GetFieldCount());
  for (const Key& k : keys) {
    row.SetNum(key, KeyOf(k.text));
    row.SetLink(link, static_cast<PRUint32>(targets.size()), static_cast<PRUint32>(k.words.size()));
    targets.insert(targets.end(), k.words.begin(), k.words.end());
    ASSERT_EQ(0, writer.AddRow(row));
  }
  ASSERT_EQ(0, writer.Finish());
  WriteNumbers(dir + "/keywords", "WORD", targets);
}

// Also writes the link table from words to entries and the entries table with titles E0 to E2.
void WriteWords(const std::string& dir) {
  ZTTableWriter writer;
  ZTDataFieldSpec data;
  ZTLinkFieldSpec spec;
  spec.m_pcTable = "../wordentries";
  int word = -1, note = -1, link = -1;
  ASSERT_EQ(0, writer.AddDataField("TEXT", data, &word));
  ASSERT_EQ(0, writer.AddDataField("NOTE", data, &note));
  ASSERT_EQ(0, writer.AddLinkField("ENTRIES", spec, &link));
  ASSERT_EQ(0, writer.Begin((dir + "/words").c_str()));
  ZTWriterRow row(writer.GetFieldCount());
  for (size_t i = 0; i < std::size(kWords); ++i) {
    row.SetText(word, kWords[i]);
    row.SetText(note, kNotes[i]);
    row.SetLink(link, kEntryFirst[i], kEntryCount[i]);
    ASSERT_EQ(0, writer.AddRow(row));
  }
  ASSERT_EQ(0, writer.Finish());
  // Row 1 names entry 2 and row 2 entry 1, so crème brûlée links E2 before E1.
  WriteNumbers(dir + "/wordentries", "ENTRY", {0, 2, 1});
  ZTTableWriter entries;
  int title = -1;
  ASSERT_EQ(0, entries.AddDataField("TITLE", data, &title));
  ASSERT_EQ(0, entries.Begin((dir + "/entries").c_str()));
  ZTWriterRow entry(entries.GetFieldCount());
  for (const char* text : kEntries) {
    entry.SetText(title, text);
    ASSERT_EQ(0, entries.AddRow(entry));
  }
  ASSERT_EQ(0, entries.Finish());
}

typedef ztSuggestionListener Listener;

class AutoCompleteTest : public ztBridgeTest {
 protected:
  // Tables are written before the session is made because SetLevel opens them; levels 0 and 1 map
  // keys to headwords and headwords to entries.
  void SetUp() override {
    ztBridgeTest::SetUp();
    WriteKeys(m_work.path());
    WriteWords(m_work.path());
    m_session = Create<ztIXAutoComplete>(ZT_CONTRACTID("zt_auto_complete;2"));
    ASSERT_TRUE(m_session);
    ASSERT_EQ(SetLevel(0, "keys", "", "", "WORDS", "WORD"), NS_OK);
    ASSERT_EQ(SetLevel(1, "words", "TEXT", "", "ENTRIES", "ENTRY"), NS_OK);
  }

  // Opens a table of the work directory through the factory; on failure the EXPECT records it and
  // a null set comes back.
  nsCOMPtr<ztIXRecordSet> Table(const char* name) {
    nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
    nsCOMPtr<ztIXRefCount> made;
    EXPECT_EQ(factory->CreateInstance(("recordset:native:" + m_work.File(name)).c_str(),
                                      getter_AddRefs(made)),
              NS_OK);
    nsCOMPtr<ztIXRecordSet> set;
    EXPECT_EQ(set.QueryFrom(made.get()), NS_OK);
    return set;
  }

  // The separators shown by the three-level test: " / " between levels and ", " before the second
  // text.
  nsresult SetLevel(PRUint32 level, const char* table, const char* text, const char* second,
                    const char* link, const char* target) {
    return m_session->SetSource(level, Table(table).get(), " / ", "", ", ", text, second, link,
                                target);
  }

  // A look-up of text; the listener's reports.
  nsCOMPtr<Listener> Lookup(const char* text, nsIAutoCompleteResults* previous = nullptr,
                            nsresult expected = NS_OK) {
    // The listener comes back even when the result differs from expected, so callers can check
    // that it made no report.
    nsCOMPtr<Listener> listener = new Listener();
    EXPECT_EQ(m_session->OnStartLookup(Wide(text).c_str(), previous, listener.get()), expected)
        << text;
    return listener;
  }

  ztTempDir m_work;
  nsCOMPtr<ztIXAutoComplete> m_session;
};

TEST_F(AutoCompleteTest, StatusesFollowTheTypedText) {
  struct Case {
    const char* text;
    PRInt32 status;
  } cases[] = {{"c", 2}, {"é", 2}, {"", 2}, {"cr", 1}, {"qq", 0}, {"zz", 0}, {"crx", 0}};
  // Fewer than two typed characters (é counts as one) give 2; a key with matching headwords gives
  // 1; an unknown key, a key without headwords or no match give 0, and only status 1 comes with
  // results.
  for (const Case& c : cases) {
    nsCOMPtr<Listener> listener = Lookup(c.text);
    EXPECT_EQ(listener->m_uCalls, 1u) << c.text;
    EXPECT_EQ(listener->m_iStatus, c.status) << c.text;
    EXPECT_EQ(listener->m_results.get() != nullptr, c.status == 1) << c.text;
  }
}

TEST_F(AutoCompleteTest, ListsTheKeysHeadwordsWithTheDefault) {
  // All four headwords of key "cr" come in table order; the default is crab, the first beginning
  // with "cra".
  nsCOMPtr<Listener> listener = Lookup("cra");
  ASSERT_EQ(listener->m_iStatus, 1);
  EXPECT_EQ(listener->Texts(),
            (std::vector<std::string>{"crème", "Crème anglaise", "crème brûlée", "crab"}));
  // The second texts equal the words' row numbers 0 to 3.
  EXPECT_EQ(listener->Texts(true), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(listener->DefaultIndex(), 3);
  PRUnichar* search = nullptr;
  ASSERT_EQ(listener->m_results->GetSearchString(&search), NS_OK);
  EXPECT_EQ(Narrow(search), "cra");
  NS_Free(search);
}

// Both spellings of "Cr" find the key's list, so case only moves the default: case-sensitive "Cr"
// can only match Crème anglaise at 1.
TEST_F(AutoCompleteTest, CaseDecidesTheDefaultButNotTheKey) {
  struct Case {
    PRInt32 ignoreCase;
    const char* text;
    PRInt32 index;
  } cases[] = {{1, "Cr", 0}, {0, "Cr", 1}, {0, "cr", 0}, {1, "CRÈME A", 1},
               {1, "Éc", 0}, {0, "éc", 0}, {1, "écr", 1}};
  for (const Case& c : cases) {
    ASSERT_EQ(m_session->SetIgnoreCase(c.ignoreCase), NS_OK);
    nsCOMPtr<Listener> listener = Lookup(c.text);
    ASSERT_EQ(listener->m_iStatus, 1) << c.text;
    EXPECT_EQ(listener->DefaultIndex(), c.index) << c.text;
  }
  // The second character of a two-byte first one does not enter the key: the list is found,
  // nothing in it begins so.
  EXPECT_EQ(Lookup("éz")->m_iStatus, 0);
}

// No headword begins with "abe"; with exact match off the list stays and abz, the first not below
// "abe", is the default. "ab~" gives 0 because "~" sorts above every letter, so no headword is at
// or above it.
TEST_F(AutoCompleteTest, WithoutExactMatchTheFirstNotBelowIsPreselected) {
  ASSERT_EQ(m_session->SetExactMatch(0), NS_OK);
  nsCOMPtr<Listener> listener = Lookup("abe");
  ASSERT_EQ(listener->m_iStatus, 1);
  EXPECT_EQ(listener->Texts(), (std::vector<std::string>{"abc", "abd", "abz"}));
  EXPECT_EQ(listener->DefaultIndex(), 2);
  EXPECT_EQ(Lookup("ab~")->m_iStatus, 0);
}

// Both results need &amp; undone once and before &lt;: "a &amp;lt; b" becomes "a &lt; b", then "a
// < b", while "x &amp;amp; y" stops at "x &amp; y".
TEST_F(AutoCompleteTest, EntitiesAreReplacedInOrder) {
  EXPECT_EQ(Lookup("a ")->Texts(), std::vector<std::string>{"a < b"});
  EXPECT_EQ(Lookup("x ")->Texts(), std::vector<std::string>{"x &amp; y"});
}

TEST_F(AutoCompleteTest, SameKeyWithPreviousResultsReusesThem) {
  nsCOMPtr<Listener> first = Lookup("ab");
  ASSERT_EQ(first->m_iStatus, 1);
  // A list the session never made shows that the previous items are taken as they are.
  nsCOMPtr<nsIAutoCompleteResults> previous = first->m_results;
  nsCOMPtr<nsISupportsArray> items;
  ASSERT_EQ(previous->GetItems(getter_AddRefs(items)), NS_OK);
  nsCOMPtr<nsIAutoCompleteItem> extra =
      Create<nsIAutoCompleteItem>(ZT_AUTOCOMPLETE_ITEM_CONTRACTID);
  ASSERT_EQ(extra->SetValue(Wide("ABX").c_str()), NS_OK);
  ASSERT_EQ(items->AppendElement(extra.get()), NS_OK);
  // Same key "ab": the items of previous, appended ABX included, go into a new results object, and
  // ABX at index 3 becomes the default.
  nsCOMPtr<Listener> again = Lookup("abx", previous.get());
  ASSERT_EQ(again->m_iStatus, 1);
  EXPECT_NE(again->m_results.get(), previous.get());
  EXPECT_EQ(again->Texts(), (std::vector<std::string>{"abc", "abd", "abz", "ABX"}));
  EXPECT_EQ(again->DefaultIndex(), 3);
  // Another key computes its own list.
  EXPECT_EQ(Lookup("cr", previous.get())->Texts().size(), 4u);
}

// Level 1 now adds NOTE after ", " and level 2 names entries; headwords without entries (Crème
// anglaise, crab) drop out, and crème keeps the separator before its empty note, hence the two
// spaces.
TEST_F(AutoCompleteTest, ThreeLevelsSkipHeadwordsWithoutEntries) {
  ASSERT_EQ(SetLevel(1, "words", "TEXT", "NOTE", "ENTRIES", "ENTRY"), NS_OK);
  ASSERT_EQ(SetLevel(2, "entries", "TITLE", "", "", ""), NS_OK);
  nsCOMPtr<Listener> listener = Lookup("crème, E");
  ASSERT_EQ(listener->m_iStatus, 1);
  EXPECT_EQ(listener->Texts(), (std::vector<std::string>{"crème,  / E0", "crème brûlée, f. / E1",
                                                         "crème brûlée, f. / E2"}));
  EXPECT_EQ(listener->Texts(true), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(listener->DefaultIndex(), 0);
  // Headwords of a key none of which has entries give an empty list.
  EXPECT_EQ(Lookup("éc")->m_iStatus, 0);
}

// None of the "bb" headwords begins with "bb", so exact match is turned off to keep the list,
// which stops at 300 of the 1000.
TEST_F(AutoCompleteTest, TheListStopsAtTheBound) {
  ASSERT_EQ(m_session->SetExactMatch(0), NS_OK);
  nsCOMPtr<Listener> listener = Lookup("bb");
  ASSERT_EQ(listener->m_iStatus, 1);
  EXPECT_EQ(listener->Texts().size(), 300u);
}

// Level 5 is refused as invalid, and a null table and an unknown text field are refused too; a
// session with only level 0 set refuses look-ups without calling the listener.
TEST_F(AutoCompleteTest, RefusesBadConfiguration) {
  EXPECT_EQ(SetLevel(5, "words", "TEXT", "", "", ""), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(m_session->SetSource(2, nullptr, "", "", "", "TEXT", "", "", ""),
            NS_ERROR_NULL_POINTER);
  EXPECT_TRUE(NS_FAILED(SetLevel(2, "words", "NOSUCH", "", "", "")));
  nsCOMPtr<ztIXAutoComplete> bare = Create<ztIXAutoComplete>(ZT_CONTRACTID("zt_auto_complete;2"));
  ASSERT_EQ(bare->SetSource(0, Table("keys").get(), "", "", "", "", "", "WORDS", "WORD"), NS_OK);
  nsCOMPtr<Listener> listener = new Listener();
  EXPECT_EQ(bare->OnStartLookup(Wide("cr").c_str(), nullptr, listener.get()),
            NS_ERROR_NOT_INITIALIZED);
  EXPECT_EQ(listener->m_uCalls, 0u);
}

// The session is registered under its own class ID and answers the platform's interface.
TEST_F(AutoCompleteTest, IsMadeByItsClassID) {
  // The class ID is parsed from text; creating it for nsIAutoCompleteSession and then asking for
  // ztIXAutoComplete shows that one object answers both.
  nsCID cid;
  ASSERT_TRUE(cid.Parse("68b613f3-e4b9-4cfc-9b14-4323f9687d47"));
  nsCOMPtr<nsIComponentManager> manager;
  ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(manager)), NS_OK);
  nsCOMPtr<nsIAutoCompleteSession> made;
  ASSERT_EQ(manager->CreateInstance(cid, nullptr, NS_GET_IID(nsIAutoCompleteSession),
                                    getter_VoidRefs(made)),
            NS_OK);
  nsCOMPtr<ztIXAutoComplete> own;
  EXPECT_EQ(own.QueryFrom(made.get()), NS_OK);
}

}  // namespace
