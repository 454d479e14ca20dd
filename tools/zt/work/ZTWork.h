// ZTWork: a compiled work opened for reading: headword look-ups in every mode, full-text
// searches ranked by pertinence with highlighted snippets, and articles with the hits of a
// query highlighted. Every answer comes from the engine (word lists, index, file system).
#ifndef TOOLS_ZT_WORK_ZTWORK_H_
#define TOOLS_ZT_WORK_ZTWORK_H_

#include <prtypes.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ZTTextFile.h"
#include "tools/zt/work/ztWorkFiles.h"

class ZTBinary;
class ZTCursor;
class ZTFileSystem;
class ZTIRecordSet;
class ZTIndex;
class ZTIField;
class ZTIRecord;
class ZTIndexResult;
class ZTRegExpWordList;
class ZTWildCardWordList;
class ztIStringSimplifier;

struct ZTWorkHeadword {
  std::string m_headword;  // the spelling found
  PRUint32 m_uFile = 0;    // the article's file record (ArticleId names its entry)
};

struct ZTWorkHit {
  PRUint32 m_uDocument = 0;  // the article's file record
  std::string m_title;
  std::string m_path;
  PRUint32 m_uScore = 0;
  std::string m_snippet;  // text around the first hit, hits between "<mark>" and "</mark>"
};

class ZTWork : public ZTTextFile {
 public:
  enum Mode { kExact, kBegins, kEnds, kWildCard, kRegExp };

  ZTWork();
  ~ZTWork() override;

  // Opens the work in directory: its description, headword list, index and articles.
  // ZT_E_NOTFOUND when it is not a work or a file it records is missing, ZT_E_INVALID when one has
  // another size than the description records (truncated, swapped or replaced), a file of at most
  // kZtCheckedAtOpen bytes another checksum, or the description is malformed; else the engine's
  // code.
  int Open(const std::string& directory);
  // Reads only the description: Open's first step, and what a check of a damaged work can
  // still read.
  int ReadDescription(const std::string& directory);
  int ConfigureItem(const char* section, const char* key, const char* value) override;

  const std::string& GetName() const { return m_name; }
  const std::string& GetTitle() const { return m_title; }
  const std::string& GetSpellingLanguage() const { return m_spelling; }
  const std::string& GetDirectory() const { return m_directory; }

  // Headwords matching word (accent- and case-insensitive unless caseSensitive), sorted (by
  // their simplified keys, then their bytes, in works whose headwords are numbered so; by their
  // bytes in the others), at most limit of them.
  int Lookup(const std::string& word, Mode mode, bool caseSensitive, PRUint32 limit,
             std::vector<ZTWorkHeadword>* pOut);
  // The words (word-table record numbers, ascending) matching word, as Lookup finds them.
  int LookupWords(const std::string& word, Mode mode, bool caseSensitive, ZTCursor** ppWords);
  // The headword list, or null before Open succeeds.
  ZTWildCardWordList* GetWordList() const { return m_pWords; }
  // The identifier of the entry whose article is file record file.
  int ArticleId(PRUint32 file, std::string* pId);
  // The best limit documents of query, by descending score; *puTotal the number found. Its
  // words match ignoring accents and case unless caseSensitive.
  int Search(const std::string& query, PRUint32 limit, PRUint32* puTotal,
             std::vector<ZTWorkHit>* pOut, bool caseSensitive = false);
  // The article of a file record as stored HTML, the hits of query (may be empty) between
  // "<mark>" and "</mark>", the word markers removed.
  int Article(PRUint32 file, const std::string& query, std::string* pHtml);
  // The word positions of query's hits in the article of a file record, ascending (none for an
  // empty query): what a "zt://" page of the article takes as its hlt parameter. Matched as
  // Search matches them.
  int HitPositions(PRUint32 file, const std::string& query, std::vector<PRUint32>* pOut,
                   bool caseSensitive = false);
  // The names of the media files the entry of an article attaches (none for works compiled
  // before these lists were kept), in the source's order.
  int EntryMedia(PRUint32 file, std::vector<std::string>* pNames);
  // The bytes of a media file of the work, by its name in the media folder.
  int MediaFile(const std::string& name, ZTBinary** ppData);
  // The file record of an article path ("entries/<id>.html").
  int FindArticle(const std::string& path, PRUint32* puFile);
  // The title and path of a file record.
  int Describe(PRUint32 file, std::string* pTitle, std::string* pPath);
  // The lines of the work's description, in order: "SECTION/KEY" and value.
  const std::vector<std::pair<std::string, std::string>>& GetDescription() const {
    return m_description;
  }
  // The files the description records with their sizes and checksums (none in works written
  // before they were recorded), and the keys of its lines of files that are malformed.
  const std::vector<ztWorkFile>& GetFiles() const { return m_files; }
  // Whether media files are stored with a final NUL byte, which the file-system strategy drops
  // (works compiled before store them without it, and lose their last byte when served).
  bool HasTerminatedMedia() const { return m_bTerminatedMedia; }
  // Whether the description names autocomplete tables (works compiled before have none).
  bool HasAutoComplete() const { return m_bAutoComplete; }
  const std::vector<std::string>& GetMalformedFiles() const { return m_malformedFiles; }

 private:
  int CheckFiles() const;
  int OpenParts();
  // LookupWords on the first maxKeys keys of the range a look-up reads.
  int FindWords(const std::string& word, Mode mode, bool caseSensitive, PRUint32 maxKeys,
                ZTCursor** ppWords);
  int LookupKey(const std::string& word, Mode mode, ztIStringSimplifier* simplifier,
                PRUint32 maxKeys, ZTCursor** ppWords);
  int WordsToHeadwords(ZTCursor* words, PRUint32 limit, std::vector<ZTWorkHeadword>* pOut);
  int WordText(PRUint32 word, std::string* pText);
  int AddHeadwords(const std::vector<std::pair<std::string, PRUint32>>& texts, size_t at,
                   PRUint32 n, std::vector<ZTWorkHeadword>* pOut);
  int AddHeadword(PRUint32 word, const std::string& headword, std::vector<ZTWorkHeadword>* pOut);
  int AddOnlyWord(PRUint32 word, std::vector<ZTWorkHeadword>* pOut);
  int AddEntries(ZTIRecord* word, const std::string& headword, std::vector<ZTWorkHeadword>* pOut);
  int Positions(const std::string& query, PRUint32 file, bool caseSensitive, ZTCursor** ppOut);
  // The simplifier of full-text queries: none when they respect case and accents.
  ztIStringSimplifier* QuerySimplifier(bool caseSensitive) const {
    return caseSensitive ? nullptr : m_pSimplifier;
  }
  int Highlight(PRUint32 file, ZTCursor* positions, std::string* pHtml);
  int Hit(ZTIndexResult* result, PRUint32 document, PRUint32 score, ZTWorkHit* pHit);

  std::string m_directory;
  std::string m_name, m_title, m_spelling, m_simplifierUrl;
  std::string m_wordListPath, m_indexPath, m_fileSystemPath;
  bool m_bPresorted = false;
  bool m_bSortedHeadwords = false;      // word numbers follow the order of the texts
  bool m_bKeyOrderedHeadwords = false;  // that order is of their simplified keys first
  bool m_bTerminatedMedia = false;
  bool m_bAutoComplete = false;
  std::vector<std::pair<std::string, std::string>> m_description;
  std::vector<ztWorkFile> m_files;
  std::vector<std::string> m_malformedFiles;
  ZTWildCardWordList* m_pWords = nullptr;
  ZTRegExpWordList* m_pRegExpWords = nullptr;
  ZTIRecordSet* m_pWordTable = nullptr;
  ZTIField* m_pWordField = nullptr;
  ZTIField* m_pEntryField = nullptr;
  ZTIField* m_pFileField = nullptr;
  ZTIndex* m_pIndex = nullptr;
  ZTFileSystem* m_pFiles = nullptr;
  ztIStringSimplifier* m_pSimplifier = nullptr;
};

#endif  // TOOLS_ZT_WORK_ZTWORK_H_
