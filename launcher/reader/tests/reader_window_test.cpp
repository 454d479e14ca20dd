// The reader window driven as a person drives it: lyn on the sample work under a virtual X
// server of the test's own, real key events (xdotool), the window's state read back from the
// title its page keeps, and a screenshot of every step saved beside the titles in
// test-results/reader/.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "launcher/tests/ztChildProcess.h"
#include "launcher/tests/ztXvfb.h"
#include "testing/ztTempDir.h"

namespace {

const std::string kLyn = ZT_BINARY_DIR "/launcher/lyn";
const std::string kSample = ZT_BINARY_DIR "/samples/cuisine";
const std::string kResults = ZT_BINARY_DIR "/test-results/reader";
const std::string kWorkTitle = "A little kitchen glossary";

// One step: keys typed or pressed, then what the title must hold.
struct Step {
  const char* name;
  std::vector<std::string> xdotool;  // arguments after "xdotool", the window's focus first
  std::string expected;
};

class ReaderWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_x.display().empty()) << "Xvfb did not start";
    ASSERT_EQ(Run("/bin/mkdir", {"-p", kResults}), 0);
  }

  std::vector<std::string> Env() const {
    return {"DISPLAY=" + m_x.display(),
            "XDG_DATA_HOME=" + m_data.path(),
            "ZT_COM_PATH=" ZT_BINARY_DIR "/ztcomponents",
            "ZT_XPCOM_COMPONENT_PATH=" ZT_BINARY_DIR "/components",
            "WEBKIT_DISABLE_COMPOSITING_MODE=1",
            "ASAN_OPTIONS=detect_leaks=0",
            "LC_ALL=C",
            "LANG=C"};
  }
  int Run(const std::string& program, const std::vector<std::string>& args) const {
    ztChildProcess child(program, args, Env(), m_logs.path());
    return child.Wait();
  }
  // The window's title as the page set it (UTF-8).
  std::string TitleOf(const std::string& window) const {
    ztChildProcess name("/usr/bin/xdotool", {"getwindowname", window}, Env(), m_logs.path());
    name.Wait();
    std::string title = name.Output();
    if (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
  }
  // The colour of the article's background in a screenshot of the window.
  std::string PixelOf(const std::string& shot) const {
    ztChildProcess convert("/usr/bin/convert", {shot, "-format", "%[pixel:p{700,300}]", "info:"},
                           Env(), m_logs.path());
    convert.Wait();
    return convert.Output();
  }
  // The first visible window that xdotool finds by the given criteria; "" after 20 s. The
  // search is repeated rather than left to `--sync`: xdotool gives up at once when a window it
  // is looking at vanishes under it, as GTK's short-lived windows do while lyn starts.
  std::string FindWindow(const std::vector<std::string>& criteria, ztChildProcess& lyn) const {
    std::vector<std::string> args = {"search", "--onlyvisible"};
    args.insert(args.end(), criteria.begin(), criteria.end());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      ztChildProcess search("/usr/bin/xdotool", args, Env(), m_logs.path());
      const std::string found = search.Wait() == 0 ? search.Output() : "";
      if (!found.empty()) return found.substr(0, found.find('\n'));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no window " << criteria.back() << "\n" << lyn.Errors();
    return "";
  }
  // The window whose title names the work, once the page has opened it; "" after 20 s.
  std::string WaitForWindow(const std::string& title, ztChildProcess& lyn) const {
    return FindWindow({"--name", title}, lyn);
  }
  // A work of one entry, its only headword name, compiled by zt; its directory, or "" when it
  // could not be built.
  std::string BuildWork(const std::string& name, const std::string& title,
                        const std::string& html) const {
    const std::string source = m_data.path() + "/" + name + "-source";
    const std::string work = m_data.path() + "/" + name;
    if (Run("/bin/mkdir", {source}) != 0) return "";
    std::ofstream(source + "/manifest.json")
        << nlohmann::json({{"name", name}, {"title", title}, {"language", "en"}}).dump();
    std::ofstream(source + "/entries.jsonl")
        << nlohmann::json({{"id", name}, {"headwords", {name}}, {"html", html}}).dump();
    return Run(ZT_BINARY_DIR "/tools/zt/cli/zt", {"build", source, work}) == 0 ? work : "";
  }
  // The window of lyn, whatever its title: one that holds characters outside Latin-1 cannot be
  // searched by name in the C locale.
  std::string WindowOf(ztChildProcess& lyn) const {
    return FindWindow({"--pid", std::to_string(lyn.pid())}, lyn);
  }
  // Plays the steps on the window; each step's screenshot and title are kept under prefix.
  void Play(const std::string& id, const std::string& prefix, const std::vector<Step>& steps) {
    std::ofstream results(kResults + "/" + prefix + ".txt");
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& step = steps[i];
      std::vector<std::string> args = {"windowfocus", "--sync", id};
      args.insert(args.end(), step.xdotool.begin(), step.xdotool.end());
      EXPECT_EQ(Run("/usr/bin/xdotool", args), 0) << step.name;
      // The page's answer is awaited by polling its title, up to five seconds.
      std::string title = TitleOf(id);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (title.find(step.expected) == std::string::npos &&
             std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        title = TitleOf(id);
      }
      EXPECT_NE(title.find(step.expected), std::string::npos)
          << step.name << ": the title is \"" << title << "\"";
      EXPECT_EQ(title.find("pwned"), std::string::npos) << step.name;
      // The title changes before the page is painted: a few frames later, the screenshot.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const std::string shot =
          kResults + "/" + prefix + "-" + std::to_string(i + 1) + "-" + step.name + ".png";
      EXPECT_EQ(Run("/usr/bin/import", {"-window", "root", shot}), 0);
      results << prefix << "-" << i + 1 << "-" << step.name << ": " << title << "\n";
    }
  }

  // A work of one-entry articles built by zt from (id, html) pairs, under m_data.
  std::string BuildWork(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string source = m_data.path() + "/" + name + "-source";
    const std::string work = m_data.path() + "/" + name;
    EXPECT_EQ(Run("/bin/mkdir", {source}), 0);
    std::ofstream(source + "/manifest.json")
        << nlohmann::json({{"name", name}, {"title", name + " work"}, {"language", "en"}}).dump();
    std::ofstream lines(source + "/entries.jsonl");
    for (const auto& entry : entries) {
      lines << nlohmann::json(
                   {{"id", entry.first}, {"headwords", {entry.first}}, {"html", entry.second}})
                   .dump()
            << "\n";
    }
    lines.close();
    EXPECT_EQ(Run(ZT_BINARY_DIR "/tools/zt/cli/zt", {"build", source, work}), 0);
    return work;
  }
  // How many pixels of a screenshot, or of the part crop names (ImageMagick's "WxH+X+Y"), have
  // the colour (ImageMagick's "#RRGGBB").
  int PixelsOf(const std::string& shot, const std::string& colour,
               const std::string& crop = "") const {
    std::vector<std::string> args = {shot};
    if (!crop.empty()) args.insert(args.end(), {"-crop", crop, "+repage"});
    args.insert(args.end(), {"-alpha", "off", "-fill", "black", "+opaque", colour, "-fill", "white",
                             "-opaque", colour, "-format", "%[fx:mean*w*h]", "info:"});
    ztChildProcess convert("/usr/bin/convert", args, Env(), m_logs.path());
    convert.Wait();
    return std::atoi(convert.Output().c_str());
  }

  ztXvfb m_x{1024, 768};
  ztTempDir m_data, m_logs;
};

TEST_F(ReaderWindowTest, LooksUpSearchesReadsAndFollowsLinks) {
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  // The window's title names the work once the page has opened it.
  ztChildProcess search(
      "/usr/bin/timeout",
      {"20", "xdotool", "search", "--sync", "--onlyvisible", "--name", kWorkTitle}, Env(),
      m_logs.path());
  ASSERT_EQ(search.Wait(), 0) << lyn.Errors();
  const std::string window = search.Output().substr(0, search.Output().find('\n'));
  const std::vector<Step> steps = {
      // The field has the focus at start; accents and case do not matter.
      {"begins", {"type", "--delay", "15", "CRE"}, "› crème — 4 found"},
      {"arrow-down", {"key", "Down"}, "› crème anglaise —"},
      // The list goes on past the words typed, to every headword of the work.
      {"page-down", {"key", "Next"}, "› sous vide —"},
      {"page-up", {"key", "Prior"}, "› crème anglaise —"},
      {"enter", {"key", "Down", "Return"}, "crème brûlée — › crème brûlée"},
      {"list-end", {"key", "ctrl+End"}, "crème brûlée — › œuf"},
      {"list-home", {"key", "ctrl+Home"}, "crème brûlée — › ailloli"},
      // Spellings that differ only in accents or case are one row.
      {"ends", {"key", "ctrl+l", "alt+3", "type", "--delay", "15", "eme"}, "› crème — 1 found"},
      {"wildcard",
       {"key", "ctrl+l", "alt+4", "type", "--delay", "15", "cr?me b*"},
       "› crème brûlée — 1 found"},
      {"regex-invalid",
       {"key", "ctrl+l", "alt+5", "type", "--delay", "15", "cr("},
       "Error: Failed compiling regular expression `cr(' at offset 3"},
      {"regex",
       {"key", "ctrl+l", "type", "--delay", "15", "[ck].*s.*"},
       "› choux pastry — 3 found"},
      // A phrase in full text; Enter opens the best result, its hits counted.
      {"phrase",
       {"key", "ctrl+l", "alt+6", "type", "--delay", "15", "\"creme fraiche\""},
       "› crème fraîche — 2 found"},
      {"result-opened", {"key", "Return"}, "hit 1/2"},
      {"next-hit", {"key", "F3"}, "hit 2/2"},
      {"previous-hit", {"key", "shift+F3"}, "hit 1/2"},
      // The article of café links to crème: Tab reaches the link, Enter follows it.
      {"exact", {"key", "ctrl+l", "alt+2", "type", "--delay", "15", "cafe"}, "› café — 1 found"},
      {"cafe-opened", {"key", "Down", "Return"}, "café — › café"},
      {"link-followed", {"key", "--delay", "200", "Tab", "Tab", "Return"}, "crème — › café"},
      {"back", {"key", "alt+Left"}, "café — › café"},
      {"forward", {"key", "alt+Right"}, "crème — › café"},
      {"escape-to-field", {"key", "Escape", "type", "--delay", "15", "x"}, "Nothing found"},
      // A misspelt word: the French speller's suggestions, then the nearest headwords.
      {"misspelt",
       {"key", "ctrl+l", "alt+1", "type", "--delay", "15", "croisssant"},
       "› croissant — Nothing found"},
      {"suggestion-taken", {"key", "Return"}, "› croissant — 1 found"},
  };
  Play(window, "sample", steps);
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// The entries read, the theme and the notes are in the profile as soon as they change: lyn
// killed and started again shows the last entry, dark, back leads to the one before, and the
// notes of the work list the note written.
TEST_F(ReaderWindowTest, HistoryThemeAndNotesSurviveACrash) {
  {
    ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
    Play(WaitForWindow(kWorkTitle, lyn), "history-before",
         {{"cafe", {"type", "--delay", "15", "cafe"}, "› café — 1 found"},
          {"cafe-opened", {"key", "Return"}, "café — › café"},
          {"link-followed", {"key", "--delay", "200", "Tab", "Tab", "Return"}, "crème — › café"},
          {"dark", {"key", "alt+t"}, "crème — › café"},
          {"note", {"key", "alt+n", "type", "--delay", "15", "Fresh | thick\rcream"}, "crème"},
          {"notes", {"sleep", "0.4", "key", "alt+l"}, "› crème — 1 notes"}});
    EXPECT_EQ(PixelOf(kResults + "/history-before-3-link-followed.png"), "srgb(255,255,255)");
    EXPECT_EQ(PixelOf(kResults + "/history-before-4-dark.png"), "srgb(38,38,38)");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(Run("/bin/kill", {"-KILL", std::to_string(lyn.pid())}), 0);
    lyn.Wait();
  }
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  Play(WindowOf(lyn), "history-after",
       {{"restarted", {"key", "Escape"}, "crème"},
        {"back", {"key", "alt+Left"}, "café"},
        {"notes", {"key", "alt+l"}, "café — › crème — 1 notes"},
        {"note-opened", {"key", "Return"}, "crème — › crème"}});
  EXPECT_EQ(PixelOf(kResults + "/history-after-1-restarted.png"), "srgb(38,38,38)");
}

// An article that tries every way to run a script, reach the gateway, write a note or leave
// the window: shown as text, nothing of it runs. It is opened after another article, so that
// it goes into the document already shown rather than being loaded; a script that ran would
// paint the page red.
TEST_F(ReaderWindowTest, ArticlesRunNoScript) {
  const std::string attempt =
      "document.body.style.background = 'rgb(255,0,0)'; document.title = 'pwned'; "
      "window.webkit.messageHandlers.zt.postMessage(JSON.stringify({contract: "
      "'@ztreader.org/zt_attachement;1', service: true, interface: 'ztIAttachement', method: "
      "'Add', args: ['k', 'v']}))";
  const std::string html =
      "<p>Hostile text.</p><script>" + attempt + "</script><img src='x' onerror=\"" + attempt +
      "\"><svg onload=\"" + attempt + "\"></svg><iframe srcdoc='<script>parent." + attempt +
      "</script>'></iframe><a href=\"javascript:" + attempt + "\">link</a>" +
      "<form action='chrome://lyn/content/start.html'><button>go</button></form>" +
      "<meta http-equiv=\"refresh\" content=\"0;url=javascript:" + attempt + "\">" +
      "<iframe src=\"javascript:" + attempt + "\"></iframe><object data=\"javascript:" + attempt +
      "\"></object><details open ontoggle=\"" + attempt +
      "\"><summary>more</summary></details><input autofocus onfocus=\"" + attempt +
      "\"><body onload=\"" + attempt + "\">";
  const std::string work =
      BuildWork("hostile", {{"harmless", "<p>Harmless.</p>"}, {"hostile", html}});
  ASSERT_FALSE(work.empty());

  ztChildProcess lyn(kLyn, {work}, Env(), m_logs.path());
  Play(WaitForWindow("hostile work", lyn), "hostile",
       {{"typed", {"type", "--delay", "15", "harmless"}, "› harmless — 1 found"},
        {"harmless", {"key", "Return"}, "harmless — › harmless"},
        {"found", {"key", "ctrl+l", "type", "--delay", "15", "hostile"}, "› hostile — 1 found"},
        {"opened", {"key", "Return"}, "hostile — › hostile"},
        {"waited", {"sleep", "0.5"}, "hostile — › hostile"},
        {"tabbed", {"key", "Tab", "Tab", "Return", "sleep", "0.3"}, "hostile — › hostile"}});
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
  for (const char* step : {"4-opened", "5-waited", "6-tabbed"}) {
    EXPECT_EQ(PixelsOf(kResults + "/hostile-" + step + ".png", "#FF0000"), 0) << step;
  }
  // What was stripped or hidden leaves no blank: the link stands right under the text.
  EXPECT_GT(PixelsOf(kResults + "/hostile-5-waited.png", "#2A5DB0", "600x100+340+130"), 20);
  const std::string profile = m_data.path() + "/ztreader/profiles/default";
  // The reader's own notes may be there (Enter reached the note field), the article's not.
  EXPECT_EQ(ztReadFile(profile + "/attachement.txt").find("k=v"), std::string::npos);
}

// Case and accents matched when asked (Alt+C, kept in the profile): the list holds the
// spellings as typed ("creme", the variant, not the row "crème"), a full-text search matches
// its words so, and so are the hits of the article opened.
TEST_F(ReaderWindowTest, MatchesCaseAndAccentsWhenAsked) {
  const std::string matched = "case and accents matched";
  {
    ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
    Play(WaitForWindow(kWorkTitle, lyn), "case",
         {{"ignored", {"type", "--delay", "15", "CRE"}, "› crème — 4 found"},
          {"matched", {"key", "alt+c"}, "Nothing found — " + matched},
          {"lower-case",
           {"key", "ctrl+l", "type", "--delay", "15", "cre"},
           "› creme — 4 found — " + matched},
          {"ends-with",
           {"key", "ctrl+l", "alt+3", "type", "--delay", "15", "Tatin"},
           "› tarte Tatin — 1 found — " + matched},
          {"text",
           {"key", "ctrl+l", "alt+6", "type", "--delay", "15", "Cream"},
           "› crème — 1 found — " + matched},
          {"result-opened", {"key", "Return"}, "hit 1/1"},
          {"text-ignored", {"key", "ctrl+l", "alt+c"}, "— 4 found"},
          {"matched-again", {"key", "alt+c"}, "— 1 found — " + matched}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(Run("/bin/kill", {"-KILL", std::to_string(lyn.pid())}), 0);
    lyn.Wait();
  }
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  // The result read last comes back with its hit found as it was, case and accents matched.
  Play(WindowOf(lyn), "case-after",
       {{"restarted", {"key", "Escape"}, "crème — › ailloli — " + matched + " — hit 1/1"}});
}

// The works menu: a work added by its directory is opened and registered in the profile beside
// the one open, and the menu leads back to that one.
TEST_F(ReaderWindowTest, WorksMenuAddsAndSwitchesWorks) {
  const std::string tiny = BuildWork("one", "Tiny work", "<p>One.</p>");
  ASSERT_FALSE(tiny.empty());
  // The sample work registered without its title, as the run command registers works.
  const std::string profile = m_data.path() + "/ztreader/profiles/default";
  ASSERT_EQ(Run("/bin/mkdir", {"-p", profile}), 0);
  std::ofstream(profile + "/prefs.json") << nlohmann::json(
      {{"reader.works", nlohmann::json::array({{{"directory", kSample}, {"title", ""}}}).dump()}});

  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  const std::string window = WaitForWindow(kWorkTitle, lyn);
  auto works = [&profile]() {
    return nlohmann::json::parse(
        nlohmann::json::parse(ztReadFile(profile + "/prefs.json"))["reader.works"]
            .get<std::string>());
  };
  // The work open keeps its title at once.
  Play(window, "works-opened", {{"opened", {"key", "Escape"}, kWorkTitle}});
  ASSERT_EQ(works().size(), 1u) << works();
  EXPECT_NE(works()[0]["title"].get<std::string>().find(kWorkTitle), std::string::npos) << works();
  Play(window, "works",
       {{"path-field", {"key", "alt+w", "End"}, kWorkTitle},
        {"path-typed", {"type", "--delay", "5", m_data.path()}, kWorkTitle},
        {"not-a-work", {"key", "Return"}, "is not a work"},
        {"work-typed", {"key", "ctrl+a", "type", "--delay", "5", tiny}, "is not a work"},
        {"added", {"key", "Return"}, "Tiny work — › one"},
        {"switched-back", {"key", "alt+w", "Up"}, "French to English — › ailloli"}});
  ASSERT_EQ(works().size(), 2u) << works();
  EXPECT_EQ(works()[0]["directory"], kSample);
  EXPECT_EQ(works()[1], nlohmann::json({{"directory", tiny}, {"title", "Tiny work"}}));
}

// "Add a work…" opens the desktop's directory chooser: the work's directory typed in its
// location field (Ctrl+L) and Enter register the work and open it.
TEST_F(ReaderWindowTest, AddsAWorkChosenInTheDirectoryChooser) {
  const std::string tiny = BuildWork("one", "Tiny work", "<p>One.</p>");
  ASSERT_FALSE(tiny.empty());
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  const std::string window = WaitForWindow(kWorkTitle, lyn);
  Play(window, "chooser-asked", {{"menu", {"key", "Escape", "alt+w", "Down"}, kWorkTitle}});
  const std::string title = "Choose the directory of a work";
  const std::string dialog = FindWindow({"--name", title}, lyn);
  ASSERT_FALSE(dialog.empty());
  Play(dialog, "chooser",
       {{"location", {"key", "ctrl+l", "sleep", "0.3", "type", "--delay", "5", tiny}, title},
        // The dialog takes its time over each key typed, completing the path.
        {"typed", {"sleep", "1"}, title}});
  EXPECT_EQ(Run("/usr/bin/xdotool", {"windowfocus", "--sync", dialog, "key", "Return"}), 0);
  Play(window, "chooser-added", {{"added", {"sleep", "0.1"}, "Tiny work — › one"}});
  const std::string prefs = ztReadFile(m_data.path() + "/ztreader/profiles/default/prefs.json");
  const auto works =
      nlohmann::json::parse(nlohmann::json::parse(prefs)["reader.works"].get<std::string>());
  ASSERT_EQ(works.size(), 2u) << works;
  EXPECT_EQ(works[1], nlohmann::json({{"directory", tiny}, {"title", "Tiny work"}}));
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// Suggestions from the work's autocomplete session, over the tables the compiler wrote for the
// sample work: "cre" proposes the crèmes, unaccented spellings first, "creme" preselected.
TEST_F(ReaderWindowTest, SuggestsHeadwordsAsTheUserTypes) {
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  Play(WaitForWindow(kWorkTitle, lyn), "suggestions",
       {{"typed", {"type", "--delay", "15", "cr"}, "› crème — 5 found"},
        {"accented", {"type", "--delay", "15", "e"}, "› crème — 4 found"},
        {"next", {"key", "alt+Down", "alt+Down"}, "› crème — 4 found"},
        {"taken", {"key", "alt+Return"}, "› crème anglaise — 1 found"},
        {"none", {"key", "ctrl+l", "type", "--delay", "15", "zz"}, "Nothing found"}});
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// A row stands for the entries of all its spellings (the sample's pâte and pâté): the bar
// above the article leads from one to the other, and back and forward follow the entry read.
TEST_F(ReaderWindowTest, ReadsEveryEntryOfARow) {
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  Play(WaitForWindow(kWorkTitle, lyn), "entries",
       {{"typed", {"key", "alt+2", "type", "--delay", "15", "pate"}, "› pâté — 1 found"},
        {"first", {"key", "Return"}, "pâté — Entry 1 of 2 — › pâté —"},
        {"second", {"key", "alt+Next"}, "pâté — Entry 2 of 2 — › pâté —"},
        {"past-the-last", {"key", "alt+Next"}, "pâté — Entry 2 of 2 — › pâté —"},
        {"back", {"key", "alt+Left"}, "pâté — Entry 1 of 2 — › pâté —"},
        {"forward", {"key", "alt+Right"}, "pâté — Entry 2 of 2 — › pâté —"},
        {"previous", {"key", "alt+Prior"}, "pâté — Entry 1 of 2 — › pâté —"}});
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
  // Each entry read went into the profile's history by its own article.
  const std::string prefs = ztReadFile(m_data.path() + "/ztreader/profiles/default/prefs.json");
  const auto history =
      nlohmann::json::parse(nlohmann::json::parse(prefs)["reader.history"].get<std::string>());
  ASSERT_EQ(history.size(), 3u) << history;
  EXPECT_NE(history[0]["file"], history[1]["file"]) << history;
  EXPECT_EQ(history[2]["file"], history[0]["file"]) << history;
}

// The headword list of GCIDE (the work the run command imports into its cache), when the
// cache has it: every one of its keys a scroll away, one row for the spellings of a key.
TEST_F(ReaderWindowTest, ScrollsThroughEveryHeadwordOfGcide) {
  const char* cache = std::getenv("ZT_CACHE");
  const char* home = std::getenv("HOME");
  const std::string gcide =
      (cache ? std::string(cache) : std::string(home ? home : "") + "/.cache/zt") + "/gcide";
  if (ztReadFile(gcide + "/work.ini").empty()) GTEST_SKIP() << "no GCIDE in " << gcide;
  ztChildProcess lyn(kLyn, {gcide}, Env(), m_logs.path());
  Play(WaitForWindow("Collaborative International Dictionary", lyn), "gcide",
       {{"typed", {"type", "--delay", "15", "colour"}, "› colour — 5 found"},
        {"scrolled", {"key", "Next", "Next", "Next"}, "— 5 found"},
        {"last", {"key", "ctrl+End"}, "› Zythepsary —"},
        {"first", {"key", "ctrl+Home"}, "› 'change —"},
        {"exact",
         {"key", "ctrl+l", "alt+2", "type", "--delay", "15", "centre"},
         "› centre — 1 found"},
        {"entries", {"key", "Return"}, "centre — Entry 1 of 3 — › centre"},
        {"second-entry", {"key", "alt+Next"}, "centre — Entry 2 of 3 — › centre"},
        {"colour",
         {"key", "ctrl+l", "alt+1", "type", "--delay", "15", "colour"},
         "› colour — 5 found"},
        {"colour-entry", {"key", "Return", "alt+Next"}, "colour — Entry 2 of 2 — › colour"},
        {"suggested", {"key", "ctrl+l", "type", "--delay", "15", "lexi"}, "› lexical — "}});
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// Pages of works are "zt://" addresses answered by the protocol handler: one given to the
// running window shows in the whole window, its hits marked with the handler's own markup.
TEST_F(ReaderWindowTest, ShowsPagesOfZtAddresses) {
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  const std::string window = WaitForWindow(kWorkTitle, lyn);
  const std::string url = "zt://fs/2.0/cuisine/articles/fs.cfg!/entries/cafe.html?hlt=0,1";
  EXPECT_EQ(Run(kLyn, {"-remote", "openURL(" + url + ")"}), 0);
  Play(window, "zt-address", {{"page", {"sleep", "0.5"}, ""}});
  // The handler's built-in markup: white on blue.
  EXPECT_GT(PixelsOf(kResults + "/zt-address-1-page.png", "#0000FF"), 200);
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// The article's zoom and find, the empty state of a look-up that finds nothing, and a word
// sent by "lyn -remote 'lookup(word)'".
TEST_F(ReaderWindowTest, ZoomFindEmptyStateAndRemoteLookUp) {
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  const std::string window = WaitForWindow(kWorkTitle, lyn);
  Play(window, "article",
       {{"cafe-opened", {"key", "alt+2", "type", "--delay", "15", "cafe"}, "› café — 1 found"},
        {"read", {"key", "Return"}, "café — › café"},
        {"zoom-in", {"key", "ctrl+plus", "ctrl+plus"}, "— zoom 125%"},
        {"zoom-out", {"key", "ctrl+minus", "ctrl+minus", "ctrl+minus"}, "— zoom 90%"},
        {"zoom-reset",
         {"key", "ctrl+0", "ctrl+f", "type", "--delay", "15", "milk"},
         "café — › café — 1 found — 2 in the article"},
        {"find-next", {"key", "Return"}, "2 in the article"},
        {"find-closed",
         {"key", "Escape", "ctrl+l", "type", "--delay", "15", "zzz"},
         "French to English — "}});
  EXPECT_EQ(Run(kLyn, {"-remote", "lookup(croissant)"}), 0);
  Play(window, "article-lookup", {{"remote", {"sleep", "0.1"}, "croissant — › croissant"}});
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// Links to other documents go to the document opener (here a stand-in "xdg-open" that notes
// its argument) and are never loaded; the article's own scripts never run, even where they
// would paint the page red, and its pictures from the network are never asked for (a local
// web server notes the requests it gets).
TEST_F(ReaderWindowTest, LinksToDocumentsGoToTheOpener) {
  const std::string paint = "document.body.style.background='rgb(255,0,0)'";
  const std::string port = std::to_string(20000 + getpid() % 20000);
  ztChildProcess server("/usr/bin/python3", {"-m", "http.server", port, "--bind", "127.0.0.1"},
                        Env(), m_logs.path());
  const std::string beacon = "<img src=\"http://127.0.0.1:" + port + "/media/beacon.png\">";
  const std::string work =
      BuildWork("links", {{"links", "<p>See <a href=\"http://example.org/page\">the web</a>.</p>"},
                          {"mail", "<p>Write <a href=\"mailto:cook@example.org\">here</a>.</p>"},
                          {"red", "<p>Red?</p><script>" + paint + "</script><img src=x onerror=\"" +
                                      paint + "\"><body onload=\"" + paint + "\">" + beacon}});
  const std::string bin = m_data.path() + "/bin";
  ASSERT_EQ(Run("/bin/mkdir", {bin}), 0);
  std::ofstream(bin + "/xdg-open") << "#!/bin/sh\necho \"$1\" >> " << m_data.path() << "/opened\n";
  ASSERT_EQ(Run("/bin/chmod", {"+x", bin + "/xdg-open"}), 0);
  std::vector<std::string> env = Env();
  env.push_back("PATH=" + bin + ":/usr/bin:/bin");
  ztChildProcess lyn(kLyn, {work}, env, m_logs.path());
  Play(
      WaitForWindow("links work", lyn), "links",
      {{"typed", {"type", "--delay", "15", "links"}, "› links — 1 found"},
       {"opened", {"key", "Return"}, "links — › links"},
       {"web",
        {"key", "--delay", "200", "Tab", "Tab", "Return", "sleep", "0.3"},
        "links — › links"},
       // From the article back to the field: the focus moves before the typing (as a person's).
       {"mail-typed",
        {"key", "ctrl+l", "sleep", "0.3", "type", "--delay", "15", "mail"},
        "› mail — 1 found"},
       {"mail-opened", {"key", "Return"}, "mail — › mail"},
       {"mail", {"key", "--delay", "200", "Tab", "Tab", "Return", "sleep", "0.3"}, "mail — › mail"},
       {"red-typed",
        {"key", "ctrl+l", "sleep", "0.3", "type", "--delay", "15", "red"},
        "› red — 1 found"},
       {"red", {"key", "Return", "sleep", "0.3"}, "red — › red"}});
  EXPECT_EQ(ztReadFile(m_data.path() + "/opened"),
            "http://example.org/page\nmailto:cook@example.org\n");
  EXPECT_EQ(PixelsOf(kResults + "/links-8-red.png", "#FF0000"), 0);
  // The server answers (it notes this request), but heard nothing from the article.
  EXPECT_EQ(
      Run("/usr/bin/curl", {"-s", "-o", "/dev/null", "http://127.0.0.1:" + port + "/control"}), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_NE(server.Errors().find("GET /control"), std::string::npos) << server.Errors();
  EXPECT_EQ(server.Errors().find("beacon"), std::string::npos) << server.Errors();
  EXPECT_TRUE(lyn.Running()) << lyn.Errors();
}

// An entry with a pronunciation plays it through the MP3 player, records three seconds and
// plays them back, through SDL's disk driver (what it plays is written to a file, what it
// records read from one); without a usable sound device the bar says so.
TEST_F(ReaderWindowTest, PlaysPronunciationsAndRecordsAVoice) {
  const std::string played = m_data.path() + "/played.raw";
  std::vector<std::string> env = Env();
  env.insert(env.end(),
             {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + played,
              "SDL_DISKAUDIOFILEIN=" ZT_BINARY_DIR "/samples/cuisine-source/media/cafe.mp3"});
  {
    ztChildProcess lyn(kLyn, {kSample}, env, m_logs.path());
    Play(WaitForWindow(kWorkTitle, lyn), "sound",
         {{"cafe", {"key", "alt+2", "type", "--delay", "15", "cafe"}, "› café — 1 found"},
          {"read", {"key", "Return"}, "café — › café"},
          {"played", {"key", "alt+p"}, "1 found — Played"},
          {"recorded", {"key", "alt+r"}, "Recorded"},
          {"played-back", {"key", "alt+m"}, "Your voice played"},
          // An entry without media has no bar.
          {"no-media", {"key", "ctrl+l", "type", "--delay", "15", "creme"}, "› crème — 1 found"}});
    EXPECT_TRUE(lyn.Running()) << lyn.Errors();
  }
  // The pronunciation and the voice (3 s of 16-bit mono at 22050 Hz) were played.
  EXPECT_GT(ztReadFile(played).size(), 3u * 2 * 22050);

  env.push_back("SDL_AUDIODRIVER=no-such-driver");
  ztChildProcess lyn(kLyn, {kSample}, env, m_logs.path());
  Play(WindowOf(lyn), "sound-none",
       {{"restored", {"sleep", "0.1"}, "café — "},
        {"play", {"key", "Escape", "alt+p"}, "No sound device can play here"},
        {"record", {"key", "alt+r"}, "No microphone can record here"}});
}

// The window opens at 1100x750 within the screen (1024x768 here), and then at the size it
// was left at, kept in the profile even when lyn is killed.
TEST_F(ReaderWindowTest, WindowSizeIsRemembered) {
  auto geometry = [&](const std::string& window) {
    ztChildProcess get("/usr/bin/xdotool", {"getwindowgeometry", window}, Env(), m_logs.path());
    get.Wait();
    const std::string out = get.Output();
    const size_t at = out.find("Geometry: ");
    return at == std::string::npos ? out : out.substr(at + 10, out.find('\n', at) - at - 10);
  };
  {
    ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
    const std::string window = WaitForWindow(kWorkTitle, lyn);
    EXPECT_EQ(geometry(window), "1024x750");
    EXPECT_EQ(Run("/usr/bin/xdotool", {"windowsize", "--sync", window, "900", "600"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    ASSERT_EQ(Run("/bin/kill", {"-KILL", std::to_string(lyn.pid())}), 0);
    lyn.Wait();
  }
  ztChildProcess lyn(kLyn, {kSample}, Env(), m_logs.path());
  EXPECT_EQ(geometry(WaitForWindow(kWorkTitle, lyn)), "900x600");
}

}  // namespace
