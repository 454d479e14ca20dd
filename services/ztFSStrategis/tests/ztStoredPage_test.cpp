// The page of stored data: the final NUL dropped, texts highlighted, refused texts and empty
// data served without harm.
#include <gtest/gtest.h>

#include <string>

#include "core/ZTBinary.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIStorageStream.h"
#include "platform/xpcom/ztCStrings.h"
#include "platform/xpcom/ztStorageStream.h"
#include "services/ztFSStrategis/ztStoredPage.h"

namespace {

// The page of data, and in *written the count the writer reported.
std::string PageOf(const std::string& data, const ztHighlightMarkup* markup, PRUint32* written) {
  nsCOMPtr<nsIStorageStream> storage;
  EXPECT_EQ(NS_NewStorageStream(256, PR_UINT32_MAX, getter_AddRefs(storage)), NS_OK);
  nsCOMPtr<nsIOutputStream> out;
  EXPECT_EQ(storage->GetOutputStream(0, getter_AddRefs(out)), NS_OK);
  ZTBinary bytes(data.data(), static_cast<PRUint32>(data.size()));
  EXPECT_EQ(ztWriteStoredPage(bytes, markup, out.get(), written), NS_OK);
  nsCOMPtr<nsIInputStream> in;
  EXPECT_EQ(storage->NewInputStream(0, getter_AddRefs(in)), NS_OK);
  nsCString page;
  EXPECT_EQ(in->Read(PR_UINT32_MAX, page), NS_OK);
  return ztToStdString(page);
}

TEST(ztStoredPageTest, ServesEveryKindOfData) {
  const std::string text = std::string("a <?ZT W?>b<?ZT /W?> <?ZT W?>c<?ZT /W?>") + '\0';
  ztHighlightMarkup markup{"<i id=\"012345678\">", "</i>", {1}};
  ztHighlightMarkup shortMarkup{"<b>", "</b>", {0, 1}};
  ztHighlightMarkup none{"<b>", "</b>", {}};
  ztHighlightMarkup missed{"<b>", "</b>", {7}};
  struct Case {
    std::string data;
    const ztHighlightMarkup* markup;
    std::string page;
  } cases[] = {
      {text, &markup, "a b <i id=\"0123456718\">c</i>"},
      {text, &shortMarkup, "a <b>b</b> <b>c</b>"},
      {text, &none, "a b c"},
      {text, &missed, "a b c"},
      {text, nullptr, text.substr(0, text.size() - 1)},
      // Refused by the hiliter: served as stored, less the final byte.
      {std::string("x<?ZT W?>y\0z\0", 13), &shortMarkup, std::string("x<?ZT W?>y\0z", 12)},
      {"no final nul", &shortMarkup, "no final nu"},
      {std::string(), &shortMarkup, std::string()},
      {std::string(), nullptr, std::string()},
      {std::string("\xff\xd8\0", 3), nullptr, "\xff\xd8"},
  };
  for (const Case& c : cases) {
    PRUint32 written = 12345;
    EXPECT_EQ(PageOf(c.data, c.markup, &written), c.page) << c.data;
    EXPECT_EQ(written, c.page.size()) << c.data;
  }
}

}  // namespace
