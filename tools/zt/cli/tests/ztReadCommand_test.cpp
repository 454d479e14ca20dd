// zt read driven through a pipe: the commands of a session, and no terminal escapes.
#include <gtest/gtest.h>

#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

// Runs "read" on the sample work and feeds `input` through `options.m_input`, one command per
// line. Standard input is then no terminal, so the line editor reads plain lines and strips a
// trailing '\r'. Highlights then come out as brackets, not escapes.
ztToolRun Session(const std::string& input) {
  ztToolOptions options;
  options.m_input = input;
  return ztRunTool({"read", ztSampleWork()}, options);
}

TEST(ztReadCommand, ShowsArticlesOfWordsWhateverTheirAccents) {
  // The word is given in capitals, then an empty line, then a word with a trailing space. Four
  // lines are expected: each headword in lower case, with one article line after it.
  const ztToolRun run = Session("Sauté\n\nROUX \n");
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  const std::vector<std::string> lines = ztLines(run.m_out);
  ASSERT_EQ(lines.size(), 4u) << run.m_out;
  EXPECT_EQ(lines[0], "sauté");
  // A `rfind(..., 0)` equal to 0 checks a prefix: the article line only has to begin with this
  // text.
  EXPECT_EQ(lines[1].rfind("adjective and noun. Cooked quickly", 0), 0u);
  EXPECT_EQ(lines[2], "roux");
  // Output to a pipe must hold no ESC byte, so neither highlights nor cursor control may write
  // escape sequences.
  EXPECT_EQ(run.m_out.find('\x1b'), std::string::npos);
}

TEST(ztReadCommand, ShowsEveryEntryOfAWord) {
  const ztToolRun run = Session("pate\n");
  // "pate" must reach both pâte and pâté. The second find also requires an empty line between the
  // two entries.
  EXPECT_NE(run.m_out.find("pâte\nnoun, feminine. Dough"), std::string::npos) << run.m_out;
  EXPECT_NE(run.m_out.find("\n\npâté\nnoun, masculine. A savoury paste"), std::string::npos)
      << run.m_out;
}

TEST(ztReadCommand, OffersTheNearestHeadwordsForAnUnknownWord) {
  // The expected text is compared whole. So an unknown word with near headwords lists them after
  // "nearest:", one with none gets a bare "no entry", and nothing else (no prompt) is printed.
  const ztToolRun run = Session("beurrz\nqwerty\n");
  EXPECT_EQ(run.m_out,
            "no entry for beurrz; nearest: beurre, beurre blanc, beurre noisette\n"
            "no entry for qwerty\n");
}

TEST(ztReadCommand, SearchesThenOpensNumberedResultsHighlighted) {
  // The script runs a search and opens result 2, then asks for 3, which is out of range. It then
  // runs a search for "kumquat" that finds nothing and asks for result 1 of it.
  const ztToolRun run = Session("/saffron or nutmeg\n2\n3\n/kumquat\n1\n");
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  const std::vector<std::string> lines = ztLines(run.m_out);
  ASSERT_GE(lines.size(), 5u) << run.m_out;
  EXPECT_EQ(lines[0], "2 found");
  // Each result line has its number right-aligned in two places, the headword, two spaces and the
  // path in parentheses. The snippet of that result follows on the next line.
  EXPECT_EQ(lines[1], " 1. béchamel  (/entries/bechamel.html)");
  EXPECT_NE(lines[2].find("seasoned with [nutmeg]."), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3], " 2. bouillabaisse  (/entries/bouillabaisse.html)");
  // Result 2 opened with its hit marked; 3 is past the list.
  EXPECT_NE(run.m_out.find("\nbouillabaisse\nnoun, feminine. The fish stew of Marseille, boiled "
                           "hard with olive oil, [saffron] and fennel"),
            std::string::npos)
      << run.m_out;
  // An out-of-range number names the count of the latest search and does not end the session.
  EXPECT_NE(run.m_out.find("\nno result 3: the last search listed 2\n"), std::string::npos);
  // A search that finds nothing leaves no results to open.
  EXPECT_NE(run.m_out.find("\n0 found\nno result 1: the last search listed 0\n"), std::string::npos)
      << run.m_out;
}

TEST(ztReadCommand, SearchesPhrasesWhateverTheirCaseAndAccents) {
  // A quoted phrase in mixed case without accents must find "crème fraîche". Opening it marks each
  // word of the phrase on its own.
  const ztToolRun run = Session("/\"creme FRAICHE\"\n1\n");
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  EXPECT_EQ(run.m_out.rfind("2 found\n 1. crème fraîche  (/entries/creme-fraiche.html)\n", 0), 0u)
      << run.m_out;
  EXPECT_NE(run.m_out.find("\n[crème] [fraîche]\nThick cream soured"), std::string::npos)
      << run.m_out;
}

TEST(ztReadCommand, AnswersHelpAndStopsAtQuit) {
  // "?" and ":help" both print the help, and ":what" is refused. ":q" ends the session, so the
  // following "roux" is never looked up.
  const ztToolRun run = Session("?\n:help\n:what\n:q\nroux\n");
  ASSERT_EQ(run.m_iStatus, 0) << run.m_err;
  const size_t help = run.m_out.find("  /QUERY    full-text search");
  ASSERT_NE(help, std::string::npos) << run.m_out;
  // `rfind` gives the last occurrence. A position that differs from the first shows the help was
  // printed at least twice.
  EXPECT_NE(run.m_out.rfind("  /QUERY    full-text search"), help);  // once for each
  EXPECT_NE(run.m_out.find("unknown command :what; ? shows the help\n"), std::string::npos);
  EXPECT_EQ(run.m_out.find("roux"), std::string::npos) << run.m_out;
}

TEST(ztReadCommand, ReportsBadQueriesAndGoesOn) {
  // An unclosed quote reports an error on stderr. The session still answers the next line and
  // exits with 0.
  const ztToolRun run = Session("/\"unclosed\nroux\n");
  EXPECT_EQ(run.m_iStatus, 0);
  EXPECT_EQ(run.m_err.rfind("zt: could not search for \"unclosed: ", 0), 0u) << run.m_err;
  EXPECT_NE(run.m_out.find("roux\nnoun, masculine."), std::string::npos) << run.m_out;
}

// Tab completes the only headword, the candidates' common beginning (accents kept), or lists
// them; the answers come after a prompt, and highlights in reverse video.
TEST(ztReadCommand, EditsAndCompletesLinesOnATerminal) {
  // Typed ahead: no key the terminal itself would act on before the editor reads it (Ctrl-U).
  const ztToolRun run =
      ztRunOnTerminal({"read", ztSampleWork()}, "cro\t\nbeurre n\t\n/saffron\n1\nsauc\t\t\n:q\n");
  // On a terminal, "cro" has one candidate and is replaced by it. "beurre n" completes the same
  // way. For "sauc", the first Tab inserts the common beginning "sauces m", because the two
  // candidates differ at the byte after "m". The second Tab gains nothing and so lists them. Lines
  // there end in "\r\n".
  EXPECT_EQ(run.m_iStatus, 0) << run.m_out;
  EXPECT_NE(run.m_out.find("cuisine> "), std::string::npos) << run.m_out;
  EXPECT_NE(run.m_out.find("croissant\r\nnoun, masculine. A crescent-shaped"), std::string::npos)
      << run.m_out;
  EXPECT_NE(run.m_out.find("beurre noisette\r\nButter heated"), std::string::npos) << run.m_out;
  EXPECT_NE(run.m_out.find("olive oil, \x1b[1;7msaffron\x1b[0m and fennel"), std::string::npos)
      << run.m_out;
  // "sauc" completed to "sauces m", then the two candidates listed.
  EXPECT_NE(run.m_out.find("\r\n  sauces meres\r\n  sauces mères\r\n"), std::string::npos)
      << run.m_out;
  // Enter then submits the partly completed "sauces m" as typed, which has no entry of its own.
  EXPECT_NE(run.m_out.find("no entry for sauces m; nearest: sauces meres, sauces mères"),
            std::string::npos)
      << run.m_out;
}

TEST(ztReadCommand, RefusesAWorkThatIsNotOne) {
  // A directory that is no work fails with status 1 and a single line on stderr.
  const ztToolRun run = ztRunTool({"read", "/nonexistent/work"});
  EXPECT_EQ(run.m_iStatus, 1);
  EXPECT_EQ(ztLines(run.m_err).size(), 1u) << run.m_err;
}

}  // namespace
