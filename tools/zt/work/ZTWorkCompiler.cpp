#include "tools/zt/work/ZTWorkCompiler.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include "core/ZTErrors.h"
#include "core/ZTFactory.h"
#include "core/ZTRefCount.h"
#include "core/ztIStringSimplifier.h"
#include "tools/writer/ZTIndexBuilder.h"
#include "tools/writer/detail/ztColumnTable.h"
#include "tools/zt/source/ztEntryVector.h"
#include "tools/zt/work/ztAutoCompleteTables.h"
#include "tools/zt/work/ztDirectory.h"
#include "tools/zt/work/ztEntryFeed.h"
#include "tools/zt/work/ztHeadwordTables.h"
#include "tools/zt/work/ztWorkFileTree.h"
#include "tools/zt/work/ztWorkFiles.h"
#include "tools/zt/work/ztWorkLayout.h"

const char* const ZTWorkCompiler::kDefaultSimplifier = "simplifier:unicode:uni_case,uni_comp";

namespace {

const char kWho[] = "zt build";
// The share of the memory budget the postings keep within: the rest is left to the words, the
// headword list and the names of the articles, which take more of it on a large work (16 times
// GCIDE, with half of the budget for the postings, held 2.1 GB while it was indexed; with a
// quarter, its indexing ended at 1,040 MiB; with a fifth, at 950 MiB).
const PRUint64 kPostingsShare = 5;
// The share each list's sorters of keys keep within while the headword list and the index's
// words are written (one after the other): an eighth before, when 16 times GCIDE peaked at 1.30
// GB (1.14 GB with this and the entries' rows freed earlier).
const PRUint64 kKeysShare = 16;
// The time the writing takes, as a share of the reading and indexing's: about as long on GCIDE
// (2.6 and 2.5 s) and on 16 times GCIDE (35 and 40 s).
const double kWritingShare = 1.0;

// Gives the memory freed back to the system: what a part of the compile freed in small blocks
// would otherwise stay with the process, and add to the peak of the parts that follow.
void GiveBack() {
  malloc_trim(0);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Description(const ZTSourceManifest& manifest, const ZTCompileSummary& summary) {
  return "[WORK]\nNAME=" + manifest.m_name + "\nTITLE=" + manifest.m_title +
         "\nLANGUAGE=" + manifest.m_language + "\nSPELLING=" +
         (manifest.m_spellingLanguage.empty() ? manifest.m_language : manifest.m_spellingLanguage) +
         "\nSIMPLIFIER=" + ZTWorkCompiler::kDefaultSimplifier +
         "\nPRESORTED=1\nSORTEDHEADWORDS=2\nENTRIES=" + std::to_string(summary.m_uEntries) +
         "\nHEADWORDS=" + std::to_string(summary.m_uHeadwords) +
         "\nWORDS=" + std::to_string(summary.m_uWordsIndexed) +
         "\n[WORDLIST]\nPATH=" + kZtHeadwordConfig + "\n[INDEX]\nPATH=" + kZtIndexConfig +
         "\n[FILESYSTEM]\nPATH=" + kZtArticleConfig + "\nENTRIES=/" + kZtEntryDir + "/\nMEDIA=/" +
         kZtMediaDir + "/\nMEDIANUL=1\n" +
         ztAutoCompleteTables::Description(ZTWorkCompiler::kDefaultSimplifier);
}

int MakeDirectory(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return ZT_OK;
  return ZTError(ZT_E_FAILED, "[%s] Could not create %s", kWho, path.c_str());
}

// Runs first in a thread of its own while second runs here; the first failure's code.
int Together(const std::function<int()>& first, const std::function<int()>& second) {
  int rcFirst = ZT_OK;
  std::thread thread([&] { rcFirst = first(); });
  const int rcSecond = second();
  thread.join();
  return rcFirst ? rcFirst : rcSecond;
}

int CreateSimplifier(ztIStringSimplifier** ppOut) {
  void* created = nullptr;
  const int rc = ztCreateComponent(ZTWorkCompiler::kDefaultSimplifier,
                                   ztIStringSimplifier::GetZTIID(), &created);
  *ppOut = static_cast<ztIStringSimplifier*>(created);
  return rc;
}

// The index cuts words at its own separators and at those the source adds.
int AddSeparators(const ZTSourceManifest& manifest, ZTIndexBuilder* pIndex) {
  if (manifest.m_separators.empty()) return ZT_OK;
  std::vector<PRUint32> hard = ZTIndexBuilder::DefaultHardSeparators();
  hard.insert(hard.end(), manifest.m_separators.begin(), manifest.m_separators.end());
  return pIndex->SetSeparators(hard, ZTIndexBuilder::DefaultSoftSeparators());
}

// The media files named, into the file system.
int AddMedia(const std::string& mediaDir, const std::vector<std::string>& names,
             ztWorkFileTree* pTree) {
  for (const std::string& name : names) {
    const int rc = pTree->AddMedia(name, mediaDir + "/" + name);
    if (rc) return rc;
  }
  return ZT_OK;
}

}  // namespace

void ZTWorkCompiler::Progress(const std::string& line) const {
  std::lock_guard<std::mutex> hold(m_progressLock);
  if (m_progress) m_progress(line);
}

void ZTWorkCompiler::Written(const std::string& part) const {
  const double left = std::max(0.0, m_dWritingSeconds - SecondsSince(m_writingStart));
  Progress(part + " written, about " + std::to_string(static_cast<long>(std::ceil(left))) +
           " s left");
}

int ZTWorkCompiler::Compile(const ZTSource& source, const std::string& out,
                            ZTCompileSummary* pSummary) {
  ztEntryVector entries(source.m_entries);
  return Compile(source, &entries, out, pSummary);
}

int ZTWorkCompiler::Compile(const ZTSource& source, ZTEntryStream* pEntries, const std::string& out,
                            ZTCompileSummary* pSummary) {
  const auto start = std::chrono::steady_clock::now();
  if (ztExists(out)) return ZTError(ZT_E_EXISTS, "[%s] %s exists already", kWho, out.c_str());
  const std::string staging = out + ".tmp-" + std::to_string(getpid());
  ztRemoveTree(staging);
  int rc = MakeDirectory(staging);
  if (rc == ZT_OK) rc = CompileInto(source, pEntries, staging, pSummary);
  if (rc == ZT_OK && rename(staging.c_str(), out.c_str()) != 0) {
    rc = ZTError(ZT_E_FAILED, "[%s] Could not rename %s to %s", kWho, staging.c_str(), out.c_str());
  }
  if (rc != ZT_OK) {
    ztRemoveTree(staging);
    return rc;
  }
  pSummary->m_uBytes = ztTreeSize(out);
  pSummary->m_dSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return ZT_OK;
}

// The entries are read and cut on one thread while their postings are added on another; then
// the articles are written on one thread while the headword list, then the index, are on
// another, each with a simplifier of its own, each freeing what it built once it is written.
int ZTWorkCompiler::CompileInto(const ZTSource& source, ZTEntryStream* pEntries,
                                const std::string& staging, ZTCompileSummary* pSummary) {
  *pSummary = ZTCompileSummary();
  const auto start = std::chrono::steady_clock::now();
  ztIStringSimplifier *forHeadwords = nullptr, *forIndex = nullptr;
  int rc = CreateSimplifier(&forHeadwords);
  if (!rc) rc = CreateSimplifier(&forIndex);
  for (const char* dir : {kZtHeadwordDir, kZtIndexDir, kZtArticleDir}) {
    if (rc == ZT_OK) rc = MakeDirectory(staging + "/" + dir);
  }
  auto headwords = std::make_unique<ztHeadwordTables>();
  auto index = std::make_unique<ZTIndexBuilder>();
  index->SetSimplifier(forIndex);
  index->SetConfigDirectory(".");
  index->SetTextBlockSize(kZtTextBlock);
  index->SetRecordCompression(true);
  index->SetPostingsBudget(static_cast<size_t>(m_uMemory / kPostingsShare), staging);
  const size_t keys = static_cast<size_t>(std::max<PRUint64>(1, m_uMemory / kKeysShare));
  index->SetKeyBudget(keys);
  headwords->SetKeyBudget(keys);
  if (!rc) rc = AddSeparators(source.m_manifest, index.get());
  // The marked articles, the largest of what is compiled, wait on disk until they are written.
  auto tree = std::make_unique<ztWorkFileTree>();
  if (!rc) rc = tree->SetSpoolDirectory(staging);
  ztEntryFeed feed(pEntries, headwords.get());
  feed.SetProgress(m_progress);
  if (!rc) {
    rc = index->AddDocumentStream(
        [&](PRUint32 number, std::vector<ZTIndexPart>* pParts) {
          return feed.Next(number, pParts);
        },
        [&](PRUint32, std::string&& marked) {
          const std::pair<std::string, std::string> name = feed.TakeName();
          tree->AddArticle(name.first, name.second, std::move(marked));
          return ZT_OK;
        });
  }
  if (!rc) rc = feed.GetError();
  if (!rc) rc = pEntries->Finish();
  if (!rc) rc = AddMedia(source.m_mediaDir, feed.GetMedia(), tree.get());
  for (const auto& entry : feed.GetEntryMedia()) tree->AddEntryMedia(entry.first, entry.second);
  pSummary->m_uEntries = feed.GetCount();
  // A large work's postings, up to their share of the budget, go to disk before the headword
  // list is written: 16 times GCIDE peaked there otherwise.
  if (!rc) rc = index->SpillPostings();
  GiveBack();
  m_writingStart = std::chrono::steady_clock::now();
  m_dWritingSeconds = SecondsSince(start) * kWritingShare;
  if (!rc) {
    Progress("entries indexed: " + std::to_string(feed.GetCount()) + "; writing, about " +
             std::to_string(static_cast<long>(std::ceil(m_dWritingSeconds))) + " s left");
  }
  // The headword list and the index each take a few times the memory of their words while
  // they are written: one after the other, beside the articles (which are read back from disk
  // one at a time).
  if (!rc) {
    rc = Together(
        [&] {
          const int written = tree->Write(staging + "/" + kZtArticleDir);
          tree.reset();
          if (!written) Written("articles");
          return written;
        },
        [&] {
          pSummary->m_uHeadwords = headwords->GetWordCount();
          int written =
              headwords->Write(staging + "/" + kZtHeadwordDir, forHeadwords, kDefaultSimplifier);
          headwords.reset();
          GiveBack();
          if (!written) Written("headword list");
          // The finished list gives the autocomplete tables.
          if (!written) written = ztAutoCompleteTables().Write(staging, kDefaultSimplifier);
          if (written) return written;
          GiveBack();
          Written("autocomplete tables");
          std::string config;
          written = index->Write(staging + "/" + kZtIndexDir, &config);
          pSummary->m_uWordsIndexed = index->GetOccurrenceCount();
          index.reset();
          if (!written) Written("index");
          return written;
        });
  }
  if (!rc) Progress("headwords, articles and index written");
  ztRelease(forHeadwords);
  ztRelease(forIndex);
  std::vector<ztWorkFile> files;
  if (rc == ZT_OK) rc = ztListWorkFiles(staging, &files);
  if (rc == ZT_OK) {
    rc = ztWriteTextFile(staging + "/" + kZtWorkFile,
                         ztSealDescription(Description(source.m_manifest, *pSummary), files), kWho);
  }
  return rc;
}
