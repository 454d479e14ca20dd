// The spelling components loaded from the components directory, with the system's English and
// French dictionaries reached through the build tree's "aspell" directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/tests/ztBridgeTesting.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztScriptGateway.h"
#include "services/common/ztServiceContracts.h"
#include "services/spell/ztISpeller.h"

namespace {

class SpellerTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    // The application directory holds the build tree's "aspell", as the build tree does.
    ASSERT_EQ(symlink(ZT_BINARY_DIR "/aspell", m_program.File("aspell").c_str()), 0);
    // HOME points at a fresh directory, so the personal lists the engine writes land there; the
    // personal-list test reads .aspell.en.pws from it.
    setenv("HOME", m_home.path().c_str(), 1);
    // Made once the link is in place; each test starts with a speller on which no Init has run.
    m_speller = Create<ztISpeller>(ZT_SPELLER_CONTRACTID);
  }
  void TearDown() override {
    // Released before the base class's TearDown, so the speller's destructor, which saves the
    // personal list when ready, runs first.
    m_speller = nullptr;
    ztBridgeTest::TearDown();
  }

  nsCOMPtr<ztISpellResult> Check(const char* word) {
    nsCOMPtr<ztISpellResult> result;
    // EXPECT rather than ASSERT, since this helper returns a value; on failure the result may stay
    // null.
    EXPECT_EQ(m_speller->Check(word, getter_AddRefs(result)), NS_OK);
    return result;
  }
  static std::string Take(char* text) {
    // A null string turns into "(null)", so a test can tell it from an empty one; the platform's
    // copy is freed either way.
    std::string copy = text ? text : "(null)";
    NS_Free(text);
    return copy;
  }
  static std::vector<std::string> Suggestions(ztISpellResult* result) {
    // Starts at -1 so a call that fails without writing leaves the loop empty.
    PRInt32 count = -1;
    EXPECT_EQ(result->GetNbSuggestions(&count), NS_OK);
    std::vector<std::string> all;
    for (PRInt32 i = 0; i < count; ++i) {
      char* text = nullptr;
      EXPECT_EQ(result->GetSuggestion(i, &text), NS_OK);
      all.push_back(Take(text));
    }
    return all;
  }
  static std::string Word(ztISpellResult* result) {
    char* word = nullptr;
    EXPECT_EQ(result->GetWord(&word), NS_OK);
    return Take(word);
  }
  static bool Correct(ztISpellResult* result) {
    PRBool correct = PR_FALSE;
    EXPECT_EQ(result->GetCorrect(&correct), NS_OK);
    return correct;
  }

  ztTempDir m_home;
  nsCOMPtr<ztISpeller> m_speller;
};

::testing::AssertionResult Contains(const std::vector<std::string>& words, const char* word) {
  // Answered as an assertion result, so a failure prints every suggestion that was found.
  for (const std::string& w : words) {
    if (w == word) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << word << " is not among " << ::testing::PrintToString(words);
}

TEST_F(SpellerTest, DictionariesAreFoundBelowTheApplicationDirectory) {
  // A second link, so "dicts/en" finds the dictionaries under the prefix applicationDir/dicts.
  ASSERT_EQ(symlink(ZT_BINARY_DIR "/aspell", m_program.File("dicts").c_str()), 0);
  // An absolute argument: its prefix is used as given, not put under the application directory.
  const std::string absolute = m_program.File("aspell/en");
  for (const char* language : {"en", "fr", "dicts/en", absolute.c_str()}) {
    EXPECT_EQ(m_speller->Init(language), NS_OK) << language;
    PRBool ready = PR_FALSE;
    ASSERT_EQ(m_speller->GetReady(&ready), NS_OK);
    EXPECT_TRUE(ready) << language;
  }
  // Each failing Init clears the ready state a previous success left: an unknown language, a
  // missing prefix directory below the application, and a missing absolute one.
  for (const char* language : {"xx", "nodir/en", "/nonexistent/en"}) {
    EXPECT_EQ(m_speller->Init(language), NS_ERROR_FAILURE) << language;
    PRBool ready = PR_TRUE;
    ASSERT_EQ(m_speller->GetReady(&ready), NS_OK);
    EXPECT_FALSE(ready) << language;
  }
}

TEST_F(SpellerTest, AMisspeltWordGetsSuggestions) {
  ASSERT_EQ(m_speller->Init("en"), NS_OK);
  nsCOMPtr<ztISpellResult> wrong = Check("speling");
  EXPECT_FALSE(Correct(wrong.get()));
  EXPECT_EQ(Word(wrong.get()), "speling");
  EXPECT_TRUE(Contains(Suggestions(wrong.get()), "spelling"));
  char* beyond = nullptr;
  // An index past the list still answers NS_OK, with an empty string.
  ASSERT_EQ(wrong->GetSuggestion(10000, &beyond), NS_OK);
  EXPECT_EQ(Take(beyond), "");
  EXPECT_TRUE(Correct(Check("spelling").get()));
}

TEST_F(SpellerTest, FrenchWordsWithAccents) {
  ASSERT_EQ(m_speller->Init("fr"), NS_OK);
  EXPECT_TRUE(Correct(Check("\xC3\xA9l\xC3\xA8ve").get()));  // élève
  nsCOMPtr<ztISpellResult> bare = Check("eleve");
  EXPECT_FALSE(Correct(bare.get()));
  EXPECT_TRUE(Contains(Suggestions(bare.get()), "\xC3\xA9l\xC3\xA8ve"));
}

TEST_F(SpellerTest, ADocumentWithTwoMistakes) {
  ASSERT_EQ(m_speller->Init("en"), NS_OK);
  nsCOMPtr<ztISpellDoc> document;
  ASSERT_EQ(m_speller->GetSpellerDoc(getter_AddRefs(document)), NS_OK);
  const std::string text = "This sentense has two mistaks in it.";
  ASSERT_EQ(document->write(text.c_str()), NS_OK);
  std::vector<std::string> mistakes;
  PRInt32 length = 0;
  // The document signals its end with success and a length of 0, which the final check confirms; a
  // failing call also ends the loop.
  while (document->getNextMistake(&length) == NS_OK && length > 0) {
    PRInt32 offset = -1;
    PRInt32 stored = -1;
    // Offset and length are those of the mistake just found; the offset indexes the written text,
    // so substr recovers the word.
    ASSERT_EQ(document->GetOffset(&offset), NS_OK);
    ASSERT_EQ(document->GetLength(&stored), NS_OK);
    EXPECT_EQ(stored, length);
    mistakes.push_back(text.substr(offset, length));
  }
  EXPECT_EQ(mistakes, (std::vector<std::string>{"sentense", "mistaks"}));
  EXPECT_EQ(length, 0);
}

TEST_F(SpellerTest, ASpellerNotReadyGivesEmptyResultsAndFailingDocuments) {
  // No Init was made: Check still hands back a result, whose engine answer says not correct and
  // has no word or suggestions.
  nsCOMPtr<ztISpellResult> result = Check("word");
  ASSERT_TRUE(result);
  EXPECT_FALSE(Correct(result.get()));
  EXPECT_EQ(Word(result.get()), "");
  EXPECT_TRUE(Suggestions(result.get()).empty());
  nsCOMPtr<ztISpellDoc> document;
  ASSERT_EQ(m_speller->GetSpellerDoc(getter_AddRefs(document)), NS_OK);
  PRInt32 value = 0;
  // The document holds no engine checker, so each of its calls fails.
  EXPECT_EQ(document->write("text"), NS_ERROR_FAILURE);
  EXPECT_EQ(document->getNextMistake(&value), NS_ERROR_FAILURE);
  EXPECT_EQ(document->GetOffset(&value), NS_ERROR_FAILURE);
  EXPECT_EQ(m_speller->AddToPersonal("word"), NS_OK);  // engine codes are not returned
}

TEST_F(SpellerTest, ThePersonalListIsWrittenWhenTheLastHolderGoes) {
  ASSERT_EQ(m_speller->Init("en"), NS_OK);
  ASSERT_EQ(m_speller->AddToPersonal("zorglub"), NS_OK);
  nsCOMPtr<ztISpellResult> result = Check("zorglub");
  EXPECT_TRUE(Correct(result.get()));
  m_speller = nullptr;  // the result keeps the speller
  const std::string personal = m_home.File(".aspell.en.pws");
  // Still no word on disk: the speller's destructor, which saves the list, has not run.
  EXPECT_EQ(ztReadFile(personal), "");
  EXPECT_EQ(Word(result.get()), "zorglub");
  // Releasing the last holder destroys the speller, which, being ready, writes its personal list.
  result = nullptr;
  EXPECT_NE(ztReadFile(personal).find("zorglub"), std::string::npos);
}

TEST_F(SpellerTest, ScriptsCheckWordsThroughTheGateway) {
  using nlohmann::json;
  ztScriptGateway gateway;
  // Each call is a JSON object sent as text; the answer comes back as text and is parsed again.
  auto play = [&](const json& call) { return json::parse(gateway.Call(call.dump())); };
  json speller = play({{"contract", ZT_SPELLER_CONTRACTID}, {"interface", "ztISpeller"}});
  ASSERT_EQ(speller["status"], 0) << speller;
  json init = play({{"handle", speller["handle"]},
                    {"interface", "ztISpeller"},
                    {"method", "Init"},
                    {"args", {"en"}}});
  ASSERT_EQ(init["status"], 0) << init;
  json checked = play({{"handle", speller["handle"]},
                       {"interface", "ztISpeller"},
                       {"method", "Check"},
                       {"args", {"speling"}}});
  ASSERT_EQ(checked["status"], 0) << checked;
  // The Check answer's out.result is a handle to the ztISpellResult, usable in the next call.
  json first = play({{"handle", checked["out"]["result"]},
                     {"interface", "ztISpellResult"},
                     {"method", "GetSuggestion"},
                     {"args", {0}}});
  ASSERT_EQ(first["status"], 0) << first;
  EXPECT_EQ(first["out"]["suggestion"], "spelling");
}

}  // namespace
