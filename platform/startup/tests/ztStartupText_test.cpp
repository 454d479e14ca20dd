// What the start-up services read without a display: arguments, window features, remote
// commands and the reader page's messages to its article pane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/startup/ztArgumentList.h"
#include "platform/startup/ztArticleMessage.h"
#include "platform/startup/ztDirectoryRequest.h"
#include "platform/startup/ztRemoteCommand.h"
#include "platform/startup/ztWindowFeatures.h"

namespace {

// "-remote" requires a value, "P" takes one optionally, and "-splash" takes none. The tests look
// options up with or without the dash and in either case.
ztArgumentList Table() {
  ztArgumentList list;
  list.Accept("-remote", ztArgumentList::VALUE);
  list.Accept("P", ztArgumentList::OPTIONAL_VALUE);
  list.Accept("-splash", ztArgumentList::NO_VALUE);
  return list;
}

// Strict reading accepts one or two leading dashes and any case, but refuses three. A second bare
// argument gives SECOND_URL, and Fault names the argument at fault.
TEST(ztArgumentListTest, StrictReading) {
  struct Case {
    std::vector<std::string> args;
    ztArgumentList::Status status;
    std::string fault;
  } cases[] = {
      {{"--SPLASH", "-Remote", "ping()", "url"}, ztArgumentList::OK, ""},
      {{"-remote"}, ztArgumentList::MISSING_VALUE, "-remote"},
      {{"-x"}, ztArgumentList::UNKNOWN_OPTION, "-x"},
      {{"a", "b"}, ztArgumentList::SECOND_URL, "b"},
      {{"---splash"}, ztArgumentList::UNKNOWN_OPTION, "---splash"},
  };
  for (const Case& c : cases) {
    ztArgumentList list = Table();
    EXPECT_EQ(list.Parse(c.args, true), c.status) << testing::PrintToString(c.args);
    EXPECT_EQ(list.Fault(), c.fault);
  }
}

TEST(ztArgumentListTest, ValuesAndTheURL) {
  ztArgumentList list = Table();
  // "-p" stays bare because the next item is an option. "-remote" takes "-x" even though it begins
  // with a dash. "page" is the URL, and the trailing "-P" is bare too.
  ASSERT_EQ(list.Parse({"-p", "-splash", "-remote", "-x", "page", "-P"}, true), ztArgumentList::OK);
  // An optional value is never taken from an option; a required one is taken as it stands.
  EXPECT_TRUE(list.Bare("-P"));
  EXPECT_EQ(*list.Value("remote"), "-x");
  // An option without a value reads as "1".
  EXPECT_EQ(*list.Value("-splash"), "1");
  EXPECT_EQ(list.Url(), "page");
  // A second Parse drops the earlier results: "remote" is gone and the URL is empty.
  ASSERT_EQ(list.Parse({"-P", "work"}, true), ztArgumentList::OK);
  EXPECT_FALSE(list.Bare("p"));
  EXPECT_EQ(*list.Value("p"), "work");
  EXPECT_EQ(list.Value("remote"), nullptr);
  EXPECT_EQ(list.Url(), "");
}

TEST(ztArgumentListTest, LenientReadingSkipsWhatItDoesNotKnow) {
  ztArgumentList list = Table();
  // Lenient reading skips the unknown option and ignores the second bare "b", but still reports
  // the missing value. What it read before that stays.
  EXPECT_EQ(list.Parse({"-unknown", "a", "b", "-splash", "-remote"}, false),
            ztArgumentList::MISSING_VALUE);
  EXPECT_TRUE(list.Has("splash"));
  EXPECT_EQ(list.Url(), "a");
}

TEST(ztWindowFeaturesTest, Parse) {
  ztWindowFeatures features;
  // Features are separated by commas, with spaces around them trimmed; unknown ones such as "all"
  // and "toolbar" are ignored. A bare "dialog" means yes.
  ASSERT_TRUE(features.Parse("chrome,dialog=no, all ,width=640,height=480,toolbar=1"));
  EXPECT_FALSE(features.dialog);
  EXPECT_EQ(features.width, 640);
  EXPECT_EQ(features.height, 480);
  EXPECT_TRUE(features.Parse("dialog"));
  EXPECT_TRUE(features.dialog);
  // Sizes must be positive integers with nothing after them and small enough to fit; an empty
  // value is refused.
  for (const char* bad : {"width=0", "width=-5", "height=12x", "width=99999999999", "width="}) {
    ztWindowFeatures invalid;
    EXPECT_FALSE(invalid.Parse(bad)) << bad;
  }
}

TEST(ztRemoteCommandTest, Parse) {
  struct Case {
    const char* text;
    bool ok;
    const char* name;
    const char* arguments;
    size_t parts;
    const char* target;
  } cases[] = {
      {"ping()", true, "ping", "", 0, ""},
      {"  OpenURL( http://a/b?x=1,2 , new-window )\n", true, "openurl",
       "http://a/b?x=1,2 , new-window", 3, "http://a/b?x=1,2"},
      {"openURL(zt://w/(a))", true, "openurl", "zt://w/(a)", 1, "zt://w/(a)"},
      {"lookup(chat noir)", true, "lookup", "chat noir", 1, "chat noir"},
      {"ping", false, "", "", 0, ""},
      {"(x)", false, "", "", 0, ""},
      {"ping() trailing", false, "", "", 0, ""},
      {"open_url(x)", false, "", "", 0, ""},
      {"", false, "", "", 0, ""},
  };
  for (const Case& c : cases) {
    ztRemoteCommand command;
    ASSERT_EQ(command.Parse(c.text), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(command.name, c.name);
    EXPECT_EQ(command.arguments, c.arguments);
    EXPECT_EQ(command.parts.size(), c.parts);
    EXPECT_EQ(command.Target(), c.target);
  }
}

// The pane acts only on messages that fit: a page of a work, a plain anchor, a bounded zoom and
// place; members of the wrong type are refused or ignored, never thrown at.
TEST(ArticleMessageTest, ReadsOnlyWhatFits) {
  struct Case {
    const char* text;
    ztArticleMessage::Op op;
  } cases[] = {
      {R"({"op": "show", "url": "zt://fs/2.0/w/articles/fs.cfg!/entries/a.html", "rect": [1, 2, 3, 4]})",
       ztArticleMessage::kShow},
      {R"({"op": "show", "url": "chrome://lyn/content/start.html"})", ztArticleMessage::kNone},
      {R"({"op": "show", "url": 12})", ztArticleMessage::kNone},
      {R"({"op": "hit", "anchor": "zthlt_12"})", ztArticleMessage::kHit},
      {R"({"op": "hit", "anchor": "x\"), alert(1"})", ztArticleMessage::kNone},
      {R"({"op": "zoom", "level": 1.25})", ztArticleMessage::kZoom},
      {R"({"op": "zoom", "level": "2"})", ztArticleMessage::kNone},
      {R"({"op": "zoom", "level": -1})", ztArticleMessage::kNone},
      {R"({"op": "find", "text": ["milk"]})", ztArticleMessage::kFind},
      {R"({"op": "place", "rect": [1e300, -1e300, 5, 6]})", ztArticleMessage::kPlace},
      {R"({"op": "focus"})", ztArticleMessage::kFocus},
      {R"({"op": "reload"})", ztArticleMessage::kNone},
      {R"(["op", "hide"])", ztArticleMessage::kNone},
      {"{", ztArticleMessage::kNone},
  };
  for (const Case& c : cases) {
    ztArticleMessage message;
    EXPECT_EQ(message.Parse(c.text), c.op != ztArticleMessage::kNone) << c.text;
    EXPECT_EQ(message.op, c.op) << c.text;
  }
  // Rect values are clamped to ±100000 and truncated (5.7 becomes 5), and a zoom of 40 is held to
  // 5.0. A find whose text is not a string reads as empty text.
  ztArticleMessage message;
  ASSERT_TRUE(message.Parse(R"({"op": "place", "rect": [1e300, -1e300, 5.7, 6]})"));
  EXPECT_EQ(message.rect[0], 100000);
  EXPECT_EQ(message.rect[1], -100000);
  EXPECT_EQ(message.rect[2], 5);
  ASSERT_TRUE(message.Parse(R"({"op": "zoom", "level": 40})"));
  EXPECT_EQ(message.level, 5.0);
  ASSERT_TRUE(message.Parse(R"({"op": "find", "text": ["milk"]})"));
  EXPECT_EQ(message.text, "");  // ends the find
}

// The directory chooser takes its texts and first folder from a page's request only as far as
// they fit: an object of texts, a folder that is an absolute path, labels of bounded length.
TEST(DirectoryRequestTest, ReadsOnlyWhatFits) {
  // A member of the wrong type, such as a numeric cancel, is left empty while the rest of the
  // request is kept.
  ztDirectoryRequest request;
  ASSERT_TRUE(request.Parse(
      R"({"title": "Choose", "accept": "_Add", "cancel": 3, "folder": "/home/me/works"})"));
  EXPECT_EQ(request.title, "Choose");
  EXPECT_EQ(request.accept, "_Add");
  EXPECT_EQ(request.cancel, "");
  EXPECT_EQ(request.folder, "/home/me/works");
  // A relative path, "~", a non-string and a path holding a NUL all leave folder empty, but the
  // request is still accepted.
  for (const char* relative : {R"({"folder": "works"})", R"({"folder": "~/works"})",
                               R"({"folder": ["/"]})", R"({"folder": "/a\u0000b"})"}) {
    ASSERT_TRUE(request.Parse(relative)) << relative;
    EXPECT_EQ(request.folder, "") << relative;
  }
  // 199 'a's plus two two-byte é characters make 203 bytes. The limit falls inside the first é, so
  // the whole character is dropped instead of half of it.
  ASSERT_TRUE(request.Parse(R"({"title": ")" + std::string(199, 'a') + "\u00e9\u00e9\"}"));
  EXPECT_EQ(request.title, std::string(199, 'a'));  // not half of "é"
  // Input that is not a JSON object fails, and every field from the earlier successful Parse is
  // cleared.
  for (const char* wrong : {"", "{", "[1]", "\"title\"", "null"}) {
    EXPECT_FALSE(request.Parse(wrong)) << wrong;
    EXPECT_EQ(request.title + request.accept + request.cancel + request.folder, "") << wrong;
  }
}

}  // namespace
