/*
 * Checks ZTStarDictImporter on StarDict dictionaries built in memory by ztStarDict, which derives
 * the .ifo from the records it was given. ImportFiles takes the texts directly, while Import reads
 * the files beside an .ifo, plain or gzipped, with 32- or 64-bit offsets. The cases cover merged
 * articles and synonyms, typed fields turned into HTML, resources turned into media, and wrong
 * counts, offsets and sizes. They also cover faulty .ifo lines and missing files, each refused
 * with a message naming its file.
 */
#include "tools/zt/source/ZTStarDictImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/ztCapturedLog.h"
#include "testing/ztTempDir.h"
#include "tools/zt/source/tests/ztTestGzip.h"

namespace {

// Most significant byte first: (258, 4) gives 00 00 01 02.
std::string BigEndian(unsigned long long value, int width) {
  std::string out;
  for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// A StarDict dictionary built in memory.
struct ztStarDict {
  // With the default "m", every article is one plain-text field with no type letter.
  std::string m_sameTypes = "m";
  int m_iOffsetBits = 32;
  std::string m_extraIfo;
  std::string m_idx, m_dict, m_syn;
  unsigned m_uWords = 0;
  unsigned m_uSynonyms = 0;

  void Add(const std::string& word, const std::string& data) {
    // The offset is the dict size before appending, so each article starts where the previous one
    // ended.
    AddIndex(word, m_dict.size(), data.size());
    m_dict += data;
  }
  void AddIndex(const std::string& word, unsigned long long offset, unsigned long long size) {
    // The offset takes m_iOffsetBits / 8 bytes while the size always takes 4; "123" at 32 bits
    // makes a record of 3+1+4+4 = 12 bytes.
    m_idx += word + '\0' + BigEndian(offset, m_iOffsetBits / 8) + BigEndian(size, 4);
    ++m_uWords;
  }
  // index is a record's position in the .idx counted from 0, written in 4 bytes.
  void AddSynonym(const std::string& word, unsigned index) {
    m_syn += word + '\0' + BigEndian(index, 4);
    ++m_uSynonyms;
  }
  std::string Ifo() const {
    std::string ifo = "StarDict's dict ifo file\nversion=3.0.0\nbookname=Tiny Dictionary\n";
    ifo += "wordcount=" + std::to_string(m_uWords) + "\n";
    ifo += "idxfilesize=" + std::to_string(m_idx.size()) + "\n";
    if (!m_sameTypes.empty()) ifo += "sametypesequence=" + m_sameTypes + "\n";
    if (m_iOffsetBits == 64) ifo += "idxoffsetbits=64\n";
    if (m_uSynonyms) ifo += "synwordcount=" + std::to_string(m_uSynonyms) + "\n";
    return ifo + m_extraIfo;
  }
  ZTStarDictFiles Files() const {
    // The .syn name stays empty when no synonym was added.
    return {Ifo(), "t.ifo", m_idx, "t.idx", m_dict, "t.dict", m_syn, m_syn.empty() ? "" : "t.syn"};
  }
};

int Import(const ztStarDict& d, ZTSource* source, ZTImportSummary* summary = nullptr) {
  ZTImportSummary ignored;
  // With no summary given, a local one receives the counts.
  return ZTStarDictImporter().ImportFiles(d.Files(), source, summary ? summary : &ignored);
}

TEST(StarDictImporterTest, ReadsTheFilesBesideTheIfo) {
  for (int bits : {32, 64}) {
    for (bool packed : {false, true}) {
      ztStarDict d;
      d.m_iOffsetBits = bits;
      d.m_extraIfo = "lang=fr\n";
      d.Add("chat", "un animal\n\nqui miaule");
      // "chatte" points at the same bytes as "chat", so the two merge: three records read, two
      // entries kept, one merged.
      d.AddIndex("chatte", 0, d.m_dict.size());
      d.Add("chien", "un autre");
      d.AddSynonym("cat", 2);  // the third index record, "chien"
      d.AddSynonym("chats", 0);
      ztTempDir dir;
      std::string ifo = dir.Write("tiny.ifo", d.Ifo());
      dir.Write(packed ? "tiny.idx.gz" : "tiny.idx", packed ? ztTestGzip(d.m_idx) : d.m_idx);
      dir.Write(packed ? "tiny.dict.dz" : "tiny.dict", packed ? ztTestGzip(d.m_dict) : d.m_dict);
      // The .syn is always written plain.
      dir.Write("tiny.syn", d.m_syn);
      ZTSource source;
      ZTImportSummary summary;
      ASSERT_EQ(ZTStarDictImporter().Import(ifo, &source, &summary), 0) << ztTakeLog();
      EXPECT_EQ(source.m_manifest.m_name, "tiny");
      EXPECT_EQ(source.m_manifest.m_title, "Tiny Dictionary");
      EXPECT_EQ(source.m_manifest.m_language, "fr");
      // Media are looked for in "res" beside the .ifo.
      EXPECT_EQ(source.m_mediaDir, dir.File("res"));
      EXPECT_EQ(summary.m_uRead, 3u);
      EXPECT_EQ(summary.m_uKept, 2u);
      EXPECT_EQ(summary.m_uMerged, 1u);
      EXPECT_EQ(summary.m_uVariants, 2u);
      ASSERT_EQ(source.m_entries.size(), 2u);
      EXPECT_EQ(source.m_entries[0].m_headwords, (std::vector<std::string>{"chat", "chatte"}));
      EXPECT_EQ(source.m_entries[0].m_variants, std::vector<std::string>{"chats"});
      // The blank line in the text splits it into two paragraphs.
      EXPECT_EQ(source.m_entries[0].m_html, "<p>un animal</p>\n<p>qui miaule</p>\n");
      EXPECT_EQ(source.m_entries[1].m_variants, std::vector<std::string>{"cat"});
    }
  }
}

TEST(StarDictImporterTest, TypedFieldsBecomeHtml) {
  // A 'W' field: its type letter, a 4-byte big-endian size of 3, then those three bytes.
  const std::string binary = std::string("W") + BigEndian(3, 4) + std::string("\0\1\2", 3);
  // With a sametypesequence, fields carry no letters and the last runs to the article's end: under
  // "tm", "a'b" ends at its NUL and the rest is the 'm' field. With none, each field starts with
  // its letter; 't' and 'm' end at a NUL, and 'W' carries its size and yields no HTML. For "h" and
  // "x" only "dog" resolves.
  const struct {
    const char* m_pcSameTypes;
    std::string m_data;
    const char* m_pcHtml;
    std::vector<std::string> m_see;
  } cases[] = {
      {"tm",
       std::string("a'b\0plain <text>", 16),
       "<p class=\"phonetic\">[a'b]</p>\n<p>plain &lt;text&gt;</p>\n",
       {}},
      {"",
       std::string("tfoo\0", 5) + binary + std::string("m& bar\0", 7),
       "<p class=\"phonetic\">[foo]</p>\n<p>&amp; bar</p>\n",
       {}},
      {"h",
       "<a class=\"k\" href=\"bword://Dog\">d</a> <a href=\"bword://none\">n</a>",
       "<a class=\"k\" href=\"see:dog\">d</a> <a href=\"bword://none\">n</a>",
       {"dog"}},
      {"x",
       "<k>cat</k>\n<tr>kat</tr> <kref>dog</kref> <kref>bird</kref> <gr>n</gr> <ex>e</ex>",
       "<b>cat</b><br>\n<span class=\"phonetic\">[kat]</span> <a href=\"see:dog\">dog</a> bird n "
       "<span class=\"example\">e</span>",
       {"dog"}},
      {"g", "<b>bold</b>\nnext", "<b>bold</b><br>\nnext", {}},
  };
  for (const auto& c : cases) {
    ztStarDict d;
    d.m_sameTypes = c.m_pcSameTypes;
    d.Add("cat", c.m_data);
    // A second headword for the references to "dog" to resolve to.
    d.Add("dog", "m");
    ZTSource source;
    ASSERT_EQ(Import(d, &source), 0) << ztTakeLog();
    EXPECT_EQ(source.m_entries[0].m_html, c.m_pcHtml) << c.m_data;
    EXPECT_EQ(source.m_entries[0].m_see, c.m_see) << c.m_data;
  }
}

TEST(StarDictImporterTest, ResourcesBecomeMedia) {
  ztStarDict d;
  d.m_sameTypes = "mr";
  // The 'r' field lists resources one per line as type:file; only the first two lines become
  // media, a picture and then an audio file.
  d.Add("cat", std::string("text\0img:cat.png\nsnd:cat.mp3\nimg:../x.png\nvdo:a.avi", 49));
  ZTSource source;
  ASSERT_EQ(Import(d, &source), 0) << ztTakeLog();
  const std::vector<ZTSourceMedia>& media = source.m_entries[0].m_media;
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].m_file, "cat.png");
  EXPECT_EQ(media[0].m_kind, ZTMediaKind::Picture);
  EXPECT_EQ(media[1].m_file, "cat.mp3");
  EXPECT_EQ(media[1].m_kind, ZTMediaKind::Audio);
}

// Each case spoils a two-word dictionary whose records take 12 bytes each, so the .idx holds 24
// bytes and the .dict 6. "far" is the record at offset 24, and its article at 2 with 5 bytes ends
// at 7. Cutting one byte breaks the record at 12, and synonym index 2 lies past both words.
// "s\0\0" leaves one byte for a 4-byte number, and 'W' needs 4 size bytes where "123" has 3. With
// no sametypesequence, the '1' is no type letter.
TEST(StarDictImporterTest, WrongSizesAndOffsetsAreRefused) {
  using Change = void (*)(ztStarDict*);
  const struct {
    Change m_change;
    const char* m_pcMessage;
  } cases[] = {
      {[](ztStarDict* d) { d->m_extraIfo = "wordcount=3\n"; },
       "t.idx: 2 words, but the .ifo says wordcount=3"},
      {[](ztStarDict* d) { d->m_extraIfo = "idxfilesize=5\n"; },
       "t.idx: 24 bytes, but the .ifo says idxfilesize=5"},
      {[](ztStarDict* d) { d->m_extraIfo = "idxoffsetbits=16\n"; },
       "t.ifo line 7: idxoffsetbits '16' must be 32 or 64"},
      {[](ztStarDict* d) { d->m_extraIfo = "wordcount=x\n"; }, "t.ifo line 7: wordcount 'x'"},
      {[](ztStarDict* d) { d->m_extraIfo = "version=1.0\n"; }, "version '1.0' is not supported"},
      {[](ztStarDict* d) { d->m_extraIfo = "sametypesequence=m1\n"; }, "must be type letters"},
      {[](ztStarDict* d) { d->AddIndex("far", 2, 5); },
       "t.idx offset 24: article past the data (article at 2, 5 bytes; t.dict has 6 bytes)"},
      {[](ztStarDict* d) { d->m_idx.resize(d->m_idx.size() - 1); }, "offset 12: record cut short"},
      {[](ztStarDict* d) { d->AddSynonym("s", 2); },
       "t.syn offset 0: the synonym names no word of the index"},
      {[](ztStarDict* d) { d->m_syn = std::string("s\0\0", 3); }, "t.syn offset 0: record cut"},
      {[](ztStarDict* d) {
         d->AddSynonym("s", 0);
         d->m_extraIfo = "synwordcount=2\n";
       },
       "t.syn: 1 synonyms, but the .ifo says synwordcount=2"},
      {[](ztStarDict* d) { d->m_sameTypes = "Wm"; },
       "t.dict: the article at offset 0: the size of a 'W' field at offset 0 runs past"},
      {[](ztStarDict* d) { d->m_sameTypes = ""; },
       "t.dict: the article at offset 0: unknown field type at offset 0"},
  };
  for (const auto& c : cases) {
    ztStarDict d;
    d.Add("123", "123");
    d.Add("456", "456");
    c.m_change(&d);
    ZTSource source;
    source.m_manifest.m_name = "unchanged";
    ztTakeLog();
    EXPECT_EQ(Import(d, &source), 1) << c.m_pcMessage;
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(c.m_pcMessage), std::string::npos) << log;
    // A refused import leaves the source untouched.
    EXPECT_EQ(source.m_manifest.m_name, "unchanged");
  }
}

// Only the .ifo is filled in, so each fault must be caught before the other files are needed.
TEST(StarDictImporterTest, IfoFaultsAndMissingFiles) {
  const struct {
    const char* m_pcIfo;
    const char* m_pcMessage;
  } cases[] = {
      {"StarDict dict\nversion=3.0.0\n", "t.ifo line 1: not a StarDict .ifo file"},
      {"StarDict's dict ifo file\nversion=3.0.0\nwordcount=0\nidxfilesize=0\n",
       "t.ifo: 'bookname' is missing"},
      {"StarDict's dict ifo file\nbookname=b\nwordcount=0\nidxfilesize=0\n",
       "t.ifo: 'version' is missing"},
      {"StarDict's dict ifo file\nversion=3.0.0\nbookname\n", "t.ifo line 3: expected key=value"},
  };
  for (const auto& c : cases) {
    ZTStarDictFiles files;
    files.m_ifo = c.m_pcIfo;
    files.m_ifoName = "t.ifo";
    ZTSource source;
    ZTImportSummary summary;
    ztTakeLog();
    EXPECT_EQ(ZTStarDictImporter().ImportFiles(files, &source, &summary), 1);
    std::string log = ztTakeLog();
    EXPECT_NE(log.find(c.m_pcMessage), std::string::npos) << log;
  }
  ztTempDir dir;
  ztStarDict d;
  // Only the .ifo exists on disk, so the import gives 11 and names the missing .idx beside it.
  std::string ifo = dir.Write("t.ifo", d.Ifo());
  ZTSource source;
  ZTImportSummary summary;
  ztTakeLog();
  EXPECT_EQ(ZTStarDictImporter().Import(ifo, &source, &summary), 11);
  EXPECT_NE(ztTakeLog().find(dir.File("t.idx") + ": no such file"), std::string::npos);
}

}  // namespace
