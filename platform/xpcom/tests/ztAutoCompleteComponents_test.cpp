// The platform's autocomplete pieces and case conversion, reached by contract ID and class ID:
// items keep their texts, results start empty with no default item, case conversion maps the
// letters it knows and keeps everything else.
#include <gtest/gtest.h>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsIAutoCompleteResults.h"
#include "platform/xpcom/nsICaseConversion.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/tests/ztPlatformTest.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztUTF16.h"

namespace {

// The alias gives this file's tests their own fixture name in the test output.
typedef ztPlatformTest AutoCompleteComponentsTest;

// Widens UTF-8 text to the UTF-16 that the components take.
ztUTF16String U(const std::string& utf8) {
  ztUTF16String out;
  ztAppendUTF8AsUTF16(utf8.data(), utf8.size(), &out);
  return out;
}

// Takes an out-parameter text as UTF-8 and frees it.
std::string Take(PRUnichar* text) {
  std::string out;
  // Reads up to the NUL, so the text must be terminated; freeing here means each out-parameter is
  // released whether or not the comparison passes.
  ztAppendUTF16AsUTF8(text, ztUTF16Length(text), &out);
  NS_Free(text);
  return out;
}

TEST_F(AutoCompleteComponentsTest, ItemKeepsValueAndComment) {
  nsCOMPtr<nsIAutoCompleteItem> item = Create<nsIAutoCompleteItem>(ZT_AUTOCOMPLETE_ITEM_CONTRACTID);
  PRUnichar* text = nullptr;
  // A new item answers an empty value before anything is set.
  ASSERT_EQ(item->GetValue(&text), NS_OK);
  EXPECT_EQ(Take(text), "");
  ASSERT_EQ(item->SetValue(U("crème brûlée").c_str()), NS_OK);
  ASSERT_EQ(item->SetComment(U("12").c_str()), NS_OK);
  ASSERT_EQ(item->GetValue(&text), NS_OK);
  EXPECT_EQ(Take(text), "crème brûlée");
  ASSERT_EQ(item->GetComment(&text), NS_OK);
  EXPECT_EQ(Take(text), "12");
  EXPECT_EQ(item->SetValue(nullptr), NS_ERROR_NULL_POINTER);
}

TEST_F(AutoCompleteComponentsTest, ResultsByClassIDStartEmpty) {
  // Made by class ID through the component manager, unlike the other two tests, which shows the
  // class ID is registered as well as the contract ID.
  static const nsCID kResults = ZT_AUTOCOMPLETERESULTS_CID;
  nsCOMPtr<nsIComponentManager> manager;
  ASSERT_EQ(NS_GetComponentManager(getter_AddRefs(manager)), NS_OK);
  nsCOMPtr<nsIAutoCompleteResults> results;
  ASSERT_EQ(manager->CreateInstance(kResults, nullptr, NS_GET_IID(nsIAutoCompleteResults),
                                    getter_VoidRefs(results)),
            NS_OK);
  // Starts at 0 so that only a written -1, meaning no default item, passes.
  PRInt32 index = 0;
  ASSERT_EQ(results->GetDefaultItemIndex(&index), NS_OK);
  EXPECT_EQ(index, -1);
  nsCOMPtr<nsISupportsArray> items;
  ASSERT_EQ(results->GetItems(getter_AddRefs(items)), NS_OK);
  // Starts at 1 so that a count left untouched fails the check.
  PRUint32 count = 1;
  ASSERT_EQ(items->Count(&count), NS_OK);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(results->SetSearchString(U("cr").c_str()), NS_OK);
  PRUnichar* text = nullptr;
  ASSERT_EQ(results->GetSearchString(&text), NS_OK);
  EXPECT_EQ(Take(text), "cr");
}

TEST_F(AutoCompleteComponentsTest, CaseConversionMapsKnownLetters) {
  // Signs, ß, the final sigma, CJK characters and digits stay as they are in both directions,
  // while the Latin, Greek and Cyrillic pairs map both ways, including ÿ and Ÿ.
  struct Case {
    const char* text;
    const char* lower;
    const char* upper;
  } cases[] = {
      {"Crème BRÛLÉE", "crème brûlée", "CRÈME BRÛLÉE"},
      {"×÷ß", "×÷ß", "×÷ß"},
      {"ŁÓDŹ Ÿÿ", "łódź ÿÿ", "ŁÓDŹ ŸŸ"},
      {"ĀāĹĺŽž", "āāĺĺžž", "ĀĀĹĹŽŽ"},
      {"ΣΟΦΙΑ ς", "σοφια ς", "ΣΟΦΙΑ ς"},
      {"Ёлка ЖУК", "ёлка жук", "ЁЛКА ЖУК"},
      {"中文 123", "中文 123", "中文 123"},
  };
  nsCOMPtr<nsICaseConversion> conversion = Create<nsICaseConversion>(ZT_CASE_CONVERSION_CONTRACTID);
  for (const Case& c : cases) {
    PRUnichar* text = nullptr;
    ASSERT_EQ(conversion->ToLower(U(c.text).c_str(), &text), NS_OK);
    EXPECT_EQ(Take(text), c.lower) << c.text;
    ASSERT_EQ(conversion->ToUpper(U(c.text).c_str(), &text), NS_OK);
    EXPECT_EQ(Take(text), c.upper) << c.text;
  }
  PRUnichar* text = nullptr;
  EXPECT_EQ(conversion->ToLower(nullptr, &text), NS_ERROR_NULL_POINTER);
}

}  // namespace
