// zt show on the sample work: by headword, path and document number, with a query's hits
// highlighted in text or HTML.
#include <gtest/gtest.h>

#include "tools/zt/cli/tests/ztToolRun.h"

namespace {

// The whole expected output of `show` for this entry: the headword line, then the body, each ended
// by a newline.
const char kHollandaise[] =
    "hollandaise\nA warm emulsion of egg yolks and melted butter sharpened with lemon juice. "
    "Too much heat and it splits.\n";

// Finds the document number of `path` by listing a text search and taking what follows "PATH, doc
// " up to the next comma. For a line holding "/entries/hollandaise.html, doc 17, ..." it returns
// "17". It returns empty when the path is not listed.
std::string DocumentOf(const std::string& path) {
  const ztToolRun run = ztRunTool({"search", ztSampleWork(), "hollandaise"});
  const std::string& out = run.m_out;
  const size_t at = out.find(path + ", doc ");
  if (at == std::string::npos) return "";
  // The 6 skips the length of ", doc ".
  const size_t start = at + path.size() + 6;
  return out.substr(start, out.find(',', start) - start);
}

TEST(ztShowCommand, ShowsTheSameArticleByHeadwordPathAndDocument) {
  const std::string doc = DocumentOf("/entries/hollandaise.html");
  ASSERT_NE(doc, "");
  // The same article must come out for the headword in capitals, for `--path` and for `--doc` with
  // the number found above.
  for (const std::vector<std::string>& how : {std::vector<std::string>{"HOLLANDAISE"},
                                              {"--path", "/entries/hollandaise.html"},
                                              {"--doc", doc}}) {
    std::vector<std::string> args = {"show", ztSampleWork()};
    args.insert(args.end(), how.begin(), how.end());
    const ztToolRun run = ztRunTool(args);
    EXPECT_EQ(run.m_iStatus, 0) << how[0] << ": " << run.m_err;
    EXPECT_EQ(run.m_out, kHollandaise) << how[0];
  }
}

TEST(ztShowCommand, HighlightsTheHitsOfTheQuery) {
  const ztToolRun text =
      ztRunTool({"show", ztSampleWork(), "hollandaise", "--query", "butter or \"lemon juice\""});
  EXPECT_EQ(text.m_iStatus, 0) << text.m_err;
  EXPECT_NE(text.m_out.find("melted [butter] sharpened with [lemon] [juice]."), std::string::npos)
      << text.m_out;
  const ztToolRun html =
      ztRunTool({"show", ztSampleWork(), "hollandaise", "--query", "butter", "--html"});
  EXPECT_EQ(html.m_iStatus, 0) << html.m_err;
  // In HTML, the `<mark>` sits inside the entry's existing link. No "<?ZT" instruction may survive
  // into the output.
  EXPECT_NE(html.m_out.find("melted <a href=\"see:beurre\"><mark>butter</mark></a>"),
            std::string::npos)
      << html.m_out;
  EXPECT_EQ(html.m_out.find("<?ZT"), std::string::npos) << html.m_out;
  // A phrase marks its own words whatever their case and accents, not others spelt alike.
  const ztToolRun phrase =
      ztRunTool({"show", ztSampleWork(), "pâte", "--query", "\"PATE brisee\""});
  EXPECT_EQ(phrase.m_iStatus, 0) << phrase.m_err;
  EXPECT_EQ(phrase.m_out.rfind("pâte\nnoun, feminine. Dough, paste or batter. Not to be confused "
                               "with pâté. [Pâte] [brisée] is shortcrust; see also pâte",
                               0),
            0u)
      << phrase.m_out;
}

TEST(ztShowCommand, ShowsAccentedHeadwordsAndTheirVariants) {
  // The accented form, the unaccented form and capitals all lead to the same article.
  for (const char* word : {"crème fraîche", "creme fraiche", "CRÈME FRAÎCHE"}) {
    const ztToolRun run = ztRunTool({"show", ztSampleWork(), word});
    EXPECT_EQ(run.m_iStatus, 0) << word << ": " << run.m_err;
    EXPECT_EQ(run.m_out.rfind("crème fraîche\nThick cream soured", 0), 0u) << run.m_out;
  }
}

// A headword, path or document that does not exist gives status 1. A negative document number, or
// no way of naming an entry, gives usage status 2. In every case stdout stays empty and stderr
// holds one line.
TEST(ztShowCommand, ReportsWhatItCannotShow) {
  const struct {
    std::vector<std::string> m_args;
    int m_iStatus;
  } kCases[] = {
      {{"show", ztSampleWork(), "kumquat"}, 1},
      {{"show", ztSampleWork(), "--path", "/entries/kumquat.html"}, 1},
      {{"show", ztSampleWork(), "--doc", "4000000"}, 1},
      {{"show", ztSampleWork(), "--doc", "-1"}, 2},
      {{"show", ztSampleWork()}, 2},
  };
  for (const auto& c : kCases) {
    const ztToolRun run = ztRunTool(c.m_args);
    EXPECT_EQ(run.m_iStatus, c.m_iStatus) << c.m_args.back();
    EXPECT_EQ(run.m_out, "") << c.m_args.back();
    EXPECT_EQ(ztLines(run.m_err).size(), 1u) << run.m_err;
  }
}

}  // namespace
