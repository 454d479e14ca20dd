// The listener the reader window hands an autocomplete session: what it keeps of each report.
#include <gtest/gtest.h>

#include <string>

#include "bridge/tests/ztBridgeTesting.h"
#include "bridge/tests/ztFindTesting.h"
#include "launcher/reader/ztISuggestionListener.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsIAutoCompleteResults.h"
#include "platform/xpcom/nsISupportsArray.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztPlatformContracts.h"

namespace {

// Each test builds its own listener in SetUp, so every test starts from the unused state: status
// -1 and an empty item list.
class SuggestionListenerTest : public ztBridgeTest {
 protected:
  void SetUp() override {
    ztBridgeTest::SetUp();
    m_listener = Create<ztISuggestionListener>(ZT_CONTRACTID("reader/suggestion-listener;1"));
    ASSERT_TRUE(m_listener);
  }

  // Wraps both strings with Wide and appends the item to the results' own item array; a failed
  // ASSERT here ends only this helper, not the calling test.
  void Add(nsIAutoCompleteResults* results, const char* value, const char* comment) {
    nsCOMPtr<nsIAutoCompleteItem> item =
        Create<nsIAutoCompleteItem>(ZT_AUTOCOMPLETE_ITEM_CONTRACTID);
    ASSERT_EQ(item->SetValue(Wide(value).c_str()), NS_OK);
    ASSERT_EQ(item->SetComment(Wide(comment).c_str()), NS_OK);
    nsCOMPtr<nsISupportsArray> items;
    ASSERT_EQ(results->GetItems(getter_AddRefs(items)), NS_OK);
    ASSERT_EQ(items->AppendElement(item.get()), NS_OK);
  }

  PRInt32 Status() {
    // Starts at -2, unlike the -1 an unused listener reports, so a GetStatus that never writes its
    // output fails the comparison.
    PRInt32 status = -2;
    EXPECT_EQ(m_listener->GetStatus(&status), NS_OK);
    return status;
  }

  std::string Json() {
    char* json = nullptr;
    EXPECT_EQ(m_listener->GetJson(&json), NS_OK);
    // A null string reads as empty text, which matches none of the expected JSON.
    std::string text = json ? json : "";
    NS_Free(json);
    return text;
  }

  nsCOMPtr<ztISuggestionListener> m_listener;
};

TEST_F(SuggestionListenerTest, KeepsTheLastReport) {
  EXPECT_EQ(Status(), -1);
  EXPECT_EQ(Json(), R"({"default":-1,"items":[]})");

  nsCOMPtr<nsIAutoCompleteResults> results =
      Create<nsIAutoCompleteResults>(ZT_AUTOCOMPLETE_RESULTS_CONTRACTID);
  Add(results.get(), "crème", "12");
  Add(results.get(), "crêpe \"fine\"", "7");
  // Default index 1 shows up as "default":1. Items keep the order they were added in, and the
  // quotes inside the second value come back escaped.
  ASSERT_EQ(results->SetDefaultItemIndex(1), NS_OK);
  ASSERT_EQ(m_listener->OnAutoComplete(results.get(), 1), NS_OK);
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(Json(), R"({"default":1,"items":[{"comment":"12","value":"crème"},)"
                    R"({"comment":"7","value":"crêpe \"fine\""}]})");

  // A text too short, then no suggestion: nothing of the list before is kept.
  for (PRInt32 status : {2, 0}) {
    // Status 2 arrives with no results, and status 0 arrives with the two-item list still
    // attached; both times the JSON falls back to default -1 with no items.
    ASSERT_EQ(m_listener->OnAutoComplete(status == 0 ? results.get() : nullptr, status), NS_OK);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Json(), R"({"default":-1,"items":[]})");
  }
}

}  // namespace
