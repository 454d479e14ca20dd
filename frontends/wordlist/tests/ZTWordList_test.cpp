/*
 * Tests ZTWordList searches over tables that the fixture builds from a word list. Find returns the
 * words found in table order, or "rc=N" when the search fails, as the expectations show. Mode 1
 * looks up whole keys, mode 2 prefixes and mode 3 endings. The exact flag picks the tables of
 * exact keys (1) or of simplified keys (0).
 */
#include "frontends/wordlist/ZTWordList.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/ZTErrors.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTIRecordFilter.h"
#include "find/ZTIRecordSet.h"
#include "frontends/wordlist/tests/ztWordListFixture.h"
#include "testing/ztCapturedLog.h"

namespace {

// Words in word-table order: results come back in that order.
const Texts kWords = {"abc",  "abcde",   "abd",  "action", "bank",    "bank", "chalet",
                      "chat", "Château", "chut", "nation", "station", "zèbre"};

typedef ztWordListFixture<ZTWordList> WordListTest;

// One search: its mode, exact flag and key, and the words expected in table order.
struct SearchCase {
  int m_iMode;
  int m_bExact;
  const char* m_pcKey;
  Texts m_expected;
};

TEST_F(WordListTest, EverySearchModeOverExactAndSimplifiedTables) {
  Open(ztPlainWords(kWords));
  // Mode 2 "abc" keeps "abc" and "abcde" but not "abd". Mode 1 "chateau" finds nothing in the
  // exact table, where "Château" keeps its accent, but finds it in the simplified one.
  const SearchCase cases[] = {
      {1, 1, "chat", {"chat"}},
      {1, 1, "chateau", {}},
      {1, 1, "bank", {"bank", "bank"}},  // homographs: every record of the key
      {2, 1, "ab", {"abc", "abcde", "abd"}},
      {2, 1, "abc", {"abc", "abcde"}},
      {2, 1, "ba", {"bank", "bank"}},
      {2, 1, "zz", {}},
      {3, 1, "tion", {"action", "nation", "station"}},
      {3, 1, "au", {"Château"}},
      {3, 1, "k", {"bank", "bank"}},
      // The simplified tables are searched with keys already simplified.
      {1, 0, "chateau", {"Château"}},
      {1, 0, "zebre", {"zèbre"}},
      {1, 0, "Zebre", {}},
      {2, 0, "ch", {"chalet", "chat", "Château", "chut"}},
      {2, 0, "chat", {"chat", "Château"}},
      {3, 0, "eau", {"Château"}},
      {3, 0, "bre", {"zèbre"}},
  };
  for (const SearchCase& c : cases) {
    EXPECT_EQ(Find(c.m_iMode, c.m_bExact, c.m_pcKey), c.m_expected)
        << "mode " << c.m_iMode << " exact " << c.m_bExact << " key " << c.m_pcKey;
  }
}

// The first keys of a range only, in the order of the table read: the words of the others are
// not read.
TEST_F(WordListTest, FirstWordsComeFromTheFirstKeysOfTheRange) {
  Open(ztPlainWords(kWords));
  // The count passed to GetFirstWords limits how many keys are read. A count of 0 gives nothing,
  // and a count past the range's end gives the whole range.
  const struct {
    int m_iMode, m_bExact;
    const char* m_pcKey;
    PRUint32 m_uKeys;
    Texts m_expected;
  } cases[] = {
      {2, 0, "ch", 3, {"chalet", "chat", "Château"}},
      {2, 0, "b", 1, {"bank", "bank"}},  // one key, two words
      {2, 0, "ch", 100, {"chalet", "chat", "Château", "chut"}},
      {2, 0, "ch", 0, {}},
      {2, 1, "ab", 1, {"abc"}},
      {1, 1, "bank", 1, {"bank"}},               // one record of the homographs
      {3, 1, "tion", 2, {"nation", "station"}},  // "noitan" and "noitats" before "noitca"
  };
  for (const auto& c : cases) {
    ZTCursor* cursor = nullptr;
    const int rc = m_pList->GetFirstWords(c.m_iMode, c.m_bExact, c.m_pcKey, c.m_uKeys, &cursor);
    EXPECT_EQ(TextsOf(rc, cursor), c.m_expected) << c.m_pcKey << " " << c.m_uKeys;
  }
}

TEST_F(WordListTest, EmptyKeyReturnsEveryWordInEveryMode) {
  Open(ztPlainWords(kWords));
  // In prefix and ending modes, an empty or null key matches every word on either kind of table. A
  // whole-key search for "" matches none.
  for (int mode = 2; mode <= 3; ++mode) {
    EXPECT_EQ(Find(mode, 0, ""), kWords);
    EXPECT_EQ(Find(mode, 1, nullptr), kWords);
  }
  EXPECT_EQ(Find(1, 1, ""), Texts());
}

TEST_F(WordListTest, PrefixesEndingInByteFFStayInTheirRange) {
  // The literals are split so that "a" is not read into the hex escape: "x\xff" "a" is the three
  // bytes x, 0xFF, a.
  Open(ztPlainWords({"x\xff", "x\xff\xff",
                     "x\xff"
                     "a",
                     "y", "\xff\xff", "\xff\xff\xff"}),
       true);
  // The range of prefix "x\xff" holds "x\xffa" and the longer runs of 0xFF, but stops before "y".
  EXPECT_EQ(Find(2, 1, "x\xff"), Texts({"x\xff", "x\xff\xff",
                                        "x\xff"
                                        "a"}));
  EXPECT_EQ(Find(2, 1, "x\xff\xff"), Texts({"x\xff\xff"}));
  // A prefix of 0xFF bytes only has no upper bound: its range runs to the table's end.
  EXPECT_EQ(Find(2, 1, "\xff\xff"), Texts({"\xff\xff", "\xff\xff\xff"}));
  // Ending mode with 0xFF finds the four words whose last byte is 0xFF, in table order, and leaves
  // out "x\xffa" and "y".
  EXPECT_EQ(Find(3, 1, "\xff"), Texts({"x\xff", "x\xff\xff", "\xff\xff", "\xff\xff\xff"}));
}

TEST_F(WordListTest, LinksFollowNumberAndLinkFieldsWithAndWithoutMerge) {
  std::vector<ZTBuilderWord> words = ztPlainWords({"colour", "color", "grey", "gray", "tint"});
  // m_iSee and m_variants hold indexes into words, so colour points at color, and grey at gray and
  // tint.
  words[0].m_iSee = 1;           // colour -> color
  words[2].m_variants = {3, 4};  // grey -> gray, tint
  Open(words, true);
  // With a last part of "1" or "m", the word searched comes back before its links; with an empty
  // last part, only the links come back.
  EXPECT_EQ(Find(1, 1, "colour", "SEE,,1"), Texts({"colour", "color"}));
  EXPECT_EQ(Find(1, 1, "colour", "SEE,,"), Texts({"color"}));
  EXPECT_EQ(Find(1, 1, "grey", "VARIANTS,WORDNO,"), Texts({"gray", "tint"}));
  EXPECT_EQ(Find(1, 1, "grey", "VARIANTS,WORDNO,m"), Texts({"grey", "gray", "tint"}));
  EXPECT_EQ(Find(2, 1, "gr", "VARIANTS,WORDNO,|SEE,,1"), Texts({"gray", "tint"}));
  // Empties the log so that the message looked for next can only come from the following search.
  ztTakeLog();
  EXPECT_EQ(Find(1, 1, "grey", "SEE,,1|VARIANTS"), Texts({"rc=1"}));
  EXPECT_NE(ztTakeLog().find("[ZTWordList::ResolveLinks] Invalid link field 'SEE,,1|VARIANTS'"),
            std::string::npos);
  EXPECT_NE(Find(1, 1, "grey", "NOSUCHFIELD,,"), Texts({"grey"}));
}

TEST_F(WordListTest, BadModesAndMissingTablesFailWithTheirMessages) {
  // Opened with true, the list has no simplified tables: searches with exact 0 fail with 10 and
  // name the missing table.
  Open(ztPlainWords(kWords), true);
  ztTakeLog();
  EXPECT_EQ(Find(4, 1, "a"), Texts({"rc=1"}));
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] Invalid arguments"), std::string::npos);
  EXPECT_EQ(Find(1, 0, "a"), Texts({"rc=10"}));
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] CapLookup table is missing"),
            std::string::npos);
  EXPECT_EQ(Find(3, 0, "a"), Texts({"rc=10"}));
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] RevCapLookup table is missing"),
            std::string::npos);

  // A list with no tables reports the word table first, even in mode 1. Once that is set, modes 3
  // and 2 name their own lookup tables, and the cursor stays null throughout.
  ZTWordList empty;
  ZTCursor* cursor = nullptr;
  EXPECT_EQ(empty.GetWords(1, 1, nullptr, nullptr, "a", &cursor), 10);
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] Word table is missing"), std::string::npos);
  EXPECT_EQ(empty.SetWordRecordSet(m_pWords), 0);
  EXPECT_EQ(empty.GetWords(3, 1, nullptr, nullptr, "a", &cursor), 10);
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] RevLookup table is missing"),
            std::string::npos);
  EXPECT_EQ(empty.GetWords(2, 1, nullptr, nullptr, "a", &cursor), 10);
  EXPECT_NE(ztTakeLog().find("[ZTWordList::GetWords] Lookup table is missing"), std::string::npos);
  EXPECT_EQ(cursor, nullptr);
}

// Keeps every record, asking the list to stop from another thread on the first one.
class InterruptingFilter : public ZTIRecordFilter {
 public:
  explicit InterruptingFilter(ZTWordList* list) : m_pList(list) {}
  int CheckRecord(ZTIRecord*, int* pbKeep) override {
    // The join makes Interrupt finish before this record is kept, so the stop request is set while
    // the search is still running.
    std::thread([this] { m_pList->Interrupt(); }).join();
    *pbKeep = 1;
    return 0;
  }

 private:
  ZTWordList* m_pList;
};

TEST_F(WordListTest, InterruptFromAnotherThreadStopsTheSearchWith19) {
  Open(ztPlainWords(kWords), true);
  InterruptingFilter* filter = new InterruptingFilter(m_pList);
  EXPECT_EQ(Find(2, 1, "", nullptr, filter), Texts({"rc=19"}));
  filter->Release();
  // The flag is cleared: the next search runs.
  EXPECT_EQ(Find(1, 1, "chat"), Texts({"chat"}));
}

TEST_F(WordListTest, ConfigurationLinesAreCheckedInOrder) {
  ZTWordListBuilder builder;
  builder.AddWord({"a", -1, {}});
  std::string base;
  ASSERT_EQ(builder.Write(m_dir.path(), &base), 0);
  const std::string lookup = "RSURL=native:" + m_dir.File("lookup") + "\n";
  // Each text is a whole configuration file, paired with the code SetFileName must return. A
  // negative code accepts any failure, as for a table that cannot be opened.
  const struct {
    const char* m_pcText;
    int m_iCode;
  } cases[] = {
      {"[LOOKUPTABLE]\nFIELD=WORDNO\n", 1},
      {"[LOOKUPTABLE]\nTEXTTOKENFIELD=KEY\n", 1},
      {"[REVLOOKUPTABLE]\nFIELD=LOOKUPNO\n", 1},
      {"[CAPLOOKUPTABLE]\nSUBFIELD=X\n", 1},
      {"[LOOKUPTABLE]\nCOLOUR=1\n", 14},
      {"[ELSEWHERE]\nRSURL=x\n", 14},
      {"[WORDTABLE]\nRSURL=native:/no/such/table\n", -1},
  };
  for (const auto& c : cases) {
    ZTWordList list;
    const std::string path = m_dir.Write("bad.cfg", c.m_pcText);
    const int rc = list.SetFileName(path.c_str(), nullptr);
    if (c.m_iCode < 0) {
      EXPECT_NE(rc, 0) << c.m_pcText;
    } else {
      EXPECT_EQ(rc, c.m_iCode) << c.m_pcText;
    }
  }
  // The lookup table alone also becomes the word table; a number field ignores SUBFIELD.
  ZTWordList list;
  // Only a lookup section is given, so the word getter and the lookup getter return the same
  // record set. Both references are released.
  const std::string path =
      m_dir.Write("lookup.cfg",
                  "[LOOKUPTABLE]\n" + lookup + "FIELD=WORDNO\nSUBFIELD=ANY\nTEXTTOKENFIELD=KEY\n");
  ASSERT_EQ(list.SetFileName(path.c_str(), nullptr), 0) << ztTakeLog();
  ZTIRecordSet* words = nullptr;
  ZTIRecordSet* set = nullptr;
  EXPECT_EQ(list.GetWordRecordSet(&words), 0);
  EXPECT_EQ(list.GetLookupRecordSet(&set, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(words, set);
  ztRelease(words);
  ztRelease(set);
}

TEST_F(WordListTest, SettersRefuseMissingArguments) {
  // Each setter refuses a null record set with 10, and GetWordRecordSet refuses a null out pointer
  // with 101. Reading the unset reversed simplified table succeeds and gives nulls.
  ZTWordList list;
  EXPECT_EQ(list.SetWordRecordSet(nullptr), 10);
  EXPECT_EQ(list.GetWordRecordSet(nullptr), 101);
  EXPECT_EQ(list.SetLookupRecordSet(nullptr, nullptr, nullptr, nullptr), 10);
  EXPECT_EQ(list.SetRevLookupRecordSet(nullptr, nullptr), 10);
  EXPECT_EQ(list.SetCapLookupRecordSet(nullptr, nullptr, nullptr), 10);
  EXPECT_EQ(list.SetRevCapLookupRecordSet(nullptr, nullptr), 10);
  ZTIRecordSet* set = nullptr;
  ZTIField* field = nullptr;
  EXPECT_EQ(list.GetRevCapLookupRecordSet(&set, &field), 0);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(field, nullptr);
}

}  // namespace
