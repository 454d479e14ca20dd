// The entries handed to the index: their names wait in order for their articles, their media
// are noted once, progress tells the share read and the time left, and an entry without
// headword stops the feed.
#include "tools/zt/work/ztEntryFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "tools/zt/source/ztEntryVector.h"
#include "tools/zt/work/ztHeadwordTables.h"

namespace {

std::vector<ZTSourceEntry> Entries(size_t count) {
  std::vector<ZTSourceEntry> entries(count);
  for (size_t i = 0; i < count; ++i) {
    entries[i].m_id = "e" + std::to_string(i);
    entries[i].m_headwords = {"h" + std::to_string(i % 100)};
    entries[i].m_html = "<p>" + std::to_string(i) + "</p>";
    entries[i].m_media = {{i % 2 ? "a.mp3" : "b.png", ZTMediaKind::Audio}};
  }
  return entries;
}

TEST(ztEntryFeed, HandsEachEntryOnAndNamesItsArticleInOrder) {
  std::vector<ZTSourceEntry> entries = Entries(25000);
  entries[7].m_title = "Seven & co";
  ztEntryVector stream(entries);
  ztHeadwordTables headwords;
  ztEntryFeed feed(&stream, &headwords);
  std::vector<std::string> progress;
  feed.SetProgress([&](const std::string& line) { progress.push_back(line); });
  std::vector<ZTIndexPart> parts;
  for (PRUint32 i = 0; i < 8; ++i) {
    parts.clear();
    ASSERT_TRUE(feed.Next(i, &parts));
  }
  // The title is escaped into the heading; the body is the entry's own article.
  EXPECT_EQ(parts[0].Text(), "<h1>Seven &amp; co</h1>\n");
  EXPECT_EQ(parts[1].m_pText, &entries[7].m_html);
  EXPECT_EQ(feed.TakeName(), std::make_pair(std::string("e0"), std::string("h0")));
  EXPECT_EQ(feed.TakeName().first, "e1");
  for (PRUint32 i = 8; i < 25000; ++i) {
    parts.clear();
    ASSERT_TRUE(feed.Next(i, &parts));
  }
  EXPECT_FALSE(feed.Next(25000, &parts));
  EXPECT_EQ(feed.GetCount(), 25000u);
  EXPECT_EQ(feed.GetError(), 0);
  EXPECT_EQ(feed.GetMedia(), (std::vector<std::string>{"b.png", "a.mp3"}));
  EXPECT_EQ(headwords.GetWordCount(), 100u);
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0].rfind("entries: 10000 (40 %), about ", 0), 0u) << progress[0];
  EXPECT_EQ(progress[0].substr(progress[0].size() - 7), " s left") << progress[0];
  EXPECT_EQ(progress[1].rfind("entries: 20000 (80 %), about ", 0), 0u) << progress[1];
}

TEST(ztEntryFeed, AnEntryWithoutHeadwordStopsIt) {
  std::vector<ZTSourceEntry> entries = Entries(3);
  entries[1].m_headwords.clear();
  ztEntryVector stream(entries);
  ztHeadwordTables headwords;
  ztEntryFeed feed(&stream, &headwords);
  std::vector<ZTIndexPart> parts;
  EXPECT_TRUE(feed.Next(0, &parts));
  ztTakeLog();
  EXPECT_FALSE(feed.Next(1, &parts));
  EXPECT_EQ(feed.GetError(), 1);
  EXPECT_NE(ztTakeLog().find("Entry e1 has no headword"), std::string::npos);
}

}  // namespace
