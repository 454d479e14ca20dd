// The autocomplete session over works compiled by the compiler, configured from their
// descriptions as a reader configures it: the sample work, and a work of thousands of headwords
// that share their first two letters, where a list must begin at the typed beginning rather than
// at the first headword of the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bridge/common/ztBridgeContracts.h"
#include "bridge/interfaces/ztIXAutoComplete.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "services/ztautocomplete/tests/ztSuggestionListener.h"
#include "testing/ztTempDir.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ZTWorkCompiler.h"

namespace {

const PRUint32 kSharedBeginning = 1500;  // headwords "leaf0000" ... below "lexi"

// Entries of one headword each: many beginning with "leaf", a few with "lexi", and many
// beginning with the two-byte "é".
ZTSource LargeSource() {
  ZTSource source;
  source.m_manifest.m_name = "large";
  std::vector<std::string> words = {"lexical", "Lexicography", "lexicon", "lexis",
                                    "ley",     "Été",          "étoile"};
  for (PRUint32 i = 0; i < kSharedBeginning; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "leaf%04u", i);
    words.push_back(word);
    std::snprintf(word, sizeof word,
                  "\xC3\xA9"
                  "a%04u",
                  i);
    words.push_back(word);
  }
  for (size_t i = 0; i < words.size(); ++i) {
    ZTSourceEntry entry;
    entry.m_id = "e" + std::to_string(i);
    entry.m_headwords = {words[i]};
    entry.m_html = "<p>" + words[i] + "</p>";
    source.m_entries.push_back(entry);
  }
  return source;
}

class AutoCompleteWorkTest : public ztBridgeTest {
 protected:
  static void SetUpTestSuite() {
    // The compiler's engine finds its modules as the platform's will.
    setenv("ZT_COM_PATH", ZT_BINARY_DIR "/ztcomponents", 1);
    s_large = new ztTempDir();
    ZTCompileSummary summary;
    ASSERT_EQ(ZTWorkCompiler().Compile(LargeSource(), s_large->File("large"), &summary), 0);
  }
  static void TearDownTestSuite() {
    delete s_large;
    s_large = nullptr;
  }

  // A session whose first levels (two or three) and simplifier come from the description of
  // the work.
  nsresult Configure(const std::string& work, PRUint32 levels) {
    ZTWork description;
    EXPECT_EQ(description.ReadDescription(work), 0);
    m_session = Create<ztIXAutoComplete>(ZT_CONTRACTID("zt_auto_complete;2"));
    nsresult rv = m_session ? NS_OK : NS_ERROR_FAILURE;
    for (PRUint32 level = 0; NS_SUCCEEDED(rv) && level < levels; ++level) {
      const std::string n = std::to_string(level);
      auto named = [&](const std::string& key) { return Described(description, key + n); };
      const std::string table = named("LEVEL");
      if (table.empty()) return NS_ERROR_NOT_AVAILABLE;
      rv = m_session->SetSource(level, Table(work + "/" + table).get(), " / ", " / ", "",
                                named("TEXT").c_str(), "", named("LINK").c_str(),
                                named("TARGET").c_str());
    }
    nsCOMPtr<ztIXStringSimplifier> simplifier;
    if (NS_SUCCEEDED(rv))
      rv = simplifier.QueryFrom(Made(Described(description, "SIMPLIFIER1")).get());
    return NS_SUCCEEDED(rv) ? m_session->SetSimplifier(simplifier.get()) : rv;
  }

  static std::string Described(const ZTWork& work, const std::string& key) {
    for (const auto& line : work.GetDescription()) {
      if (line.first == "AUTOCOMPLETE/" + key) return line.second;
    }
    return "";
  }

  // The component of the engine object that url makes.
  nsCOMPtr<ztIXRefCount> Made(const std::string& url) {
    nsCOMPtr<ztIXFactory> factory = Create<ztIXFactory>(ZT_FACTORY_CONTRACTID);
    nsCOMPtr<ztIXRefCount> made;
    EXPECT_EQ(factory->CreateInstance(url.c_str(), getter_AddRefs(made)), NS_OK) << url;
    return made;
  }

  nsCOMPtr<ztIXRecordSet> Table(const std::string& path) {
    nsCOMPtr<ztIXRecordSet> set;
    EXPECT_EQ(set.QueryFrom(Made("recordset:native:" + path).get()), NS_OK);
    return set;
  }

  nsCOMPtr<ztSuggestionListener> Lookup(const char* text,
                                        nsIAutoCompleteResults* previous = nullptr) {
    nsCOMPtr<ztSuggestionListener> listener = new ztSuggestionListener();
    EXPECT_EQ(m_session->OnStartLookup(Wide(text).c_str(), previous, listener.get()), NS_OK)
        << text;
    return listener;
  }

  static std::string Large() { return s_large->File("large"); }

  static ztTempDir* s_large;
  nsCOMPtr<ztIXAutoComplete> m_session;
};

ztTempDir* AutoCompleteWorkTest::s_large = nullptr;

std::vector<std::string> First(const std::vector<std::string>& texts, size_t count) {
  return std::vector<std::string>(texts.begin(), texts.begin() + std::min(count, texts.size()));
}

TEST_F(AutoCompleteWorkTest, TheSampleWorkProposesItsHeadwordsAsTyped) {
  ASSERT_EQ(Configure(ZT_SAMPLE_WORK, 2), NS_OK);
  struct Case {
    const char* text;
    std::vector<std::string> first;  // the first suggestions, in order
    PRInt32 index;                   // the default one
  } cases[] = {
      // Headwords come in the order of their folded texts, spellings that fold alike in the
      // headword list's order.
      {"cre",
       {"creme", "crème", "creme anglaise", "crème anglaise", "creme brulee", "crème brûlée",
        "creme fraiche", "crème fraîche", "croissant"},
       0},
      {"CRÈME B", {"creme brulee", "crème brûlée", "creme fraiche", "crème fraîche"}, 1},
      // A first character of two bytes, typed or folded.
      {"écl", {"éclair"}, 0},
      {"ecl", {"eclair", "éclair"}, 0},
      {"pâté", {"pâte", "pâté", "pâte à choux", "pâte feuilletée"}, 1},
  };
  for (const Case& c : cases) {
    nsCOMPtr<ztSuggestionListener> listener = Lookup(c.text);
    EXPECT_EQ(listener->m_iStatus, 1) << c.text;
    EXPECT_EQ(First(listener->Texts(), c.first.size()), c.first) << c.text;
    EXPECT_EQ(listener->DefaultIndex(), c.index) << c.text;
  }
  EXPECT_EQ(Lookup("zz")->m_iStatus, 0);
}

TEST_F(AutoCompleteWorkTest, AThirdLevelNamesTheEntries) {
  ASSERT_EQ(Configure(ZT_SAMPLE_WORK, 3), NS_OK);
  nsCOMPtr<ztSuggestionListener> listener = Lookup("creme b");
  ASSERT_EQ(listener->m_iStatus, 1);
  EXPECT_EQ(First(listener->Texts(), 2), (std::vector<std::string>{"creme brulee / crème brûlée",
                                                                   "crème brûlée / crème brûlée"}));
  // Both spellings lead to the same article file.
  const std::vector<std::string> files = listener->Texts(true);
  ASSERT_GE(files.size(), 2u);
  EXPECT_EQ(files[0], files[1]);
}

TEST_F(AutoCompleteWorkTest, AListBeginsAtTheTypedBeginning) {
  ASSERT_EQ(Configure(Large(), 2), NS_OK);
  nsCOMPtr<ztSuggestionListener> le = Lookup("le");
  ASSERT_EQ(le->m_iStatus, 1);
  const std::vector<std::string> bounded = le->Texts();
  ASSERT_EQ(bounded.size(), 300u);
  EXPECT_EQ(bounded.front(), "leaf0000");
  const std::vector<std::string> lexi = {"lexical", "Lexicography", "lexicon", "lexis", "ley"};
  // The list of "le" was cut at the bound: "lex" makes a list of its own.
  nsCOMPtr<ztSuggestionListener> lex = Lookup("lex", le->m_results.get());
  ASSERT_EQ(lex->m_iStatus, 1);
  EXPECT_EQ(lex->Texts(), lexi);
  // That list holds everything after "lex": typing on reuses it, the default moving on.
  nsCOMPtr<ztSuggestionListener> lexis = Lookup("lexis", lex->m_results.get());
  ASSERT_EQ(lexis->m_iStatus, 1);
  EXPECT_NE(lexis->m_results.get(), lex->m_results.get());
  EXPECT_EQ(lexis->Texts(), lexi);
  EXPECT_EQ(lexis->DefaultIndex(), 3);
  // Going back before the list's beginning makes a new one.
  EXPECT_EQ(First(Lookup("lea", lexis->m_results.get())->Texts(), 1),
            std::vector<std::string>{"leaf0000"});
  struct Case {
    const char* text;
    std::vector<std::string> first;
    PRInt32 status;
  } cases[] = {{"LEXI", {"lexical", "Lexicography"}, 1},
               {"lexz", {}, 0},
               {"lez", {}, 0},
               {"éto", {"étoile"}, 1},
               {"ÉT", {"Été", "étoile"}, 1},
               {"éa0999", {"éa0999", "éa1000"}, 1}};
  for (const Case& c : cases) {
    nsCOMPtr<ztSuggestionListener> listener = Lookup(c.text);
    EXPECT_EQ(listener->m_iStatus, c.status) << c.text;
    EXPECT_EQ(First(listener->Texts(), c.first.size()), c.first) << c.text;
  }
}

// A work compiled before it had autocomplete tables names none: the session stays unconfigured
// and says so.
TEST_F(AutoCompleteWorkTest, AWorkWithoutTablesAnswersNothing) {
  ztTempDir dir;
  const std::string work = dir.File("old");
  ASSERT_EQ(std::system(("cp -r " + Large() + " " + work).c_str()), 0);
  const std::string ini = work + "/work.ini";
  ASSERT_EQ(std::system(("sed -i '/^LEVEL[0-9]=/d' " + ini).c_str()), 0);
  EXPECT_EQ(Configure(work, 2), NS_ERROR_NOT_AVAILABLE);
  nsCOMPtr<ztSuggestionListener> listener = new ztSuggestionListener();
  EXPECT_EQ(m_session->OnStartLookup(Wide("le").c_str(), nullptr, listener.get()),
            NS_ERROR_NOT_INITIALIZED);
  EXPECT_EQ(listener->m_uCalls, 0u);
}

}  // namespace
