/*
 * Serves the reader window's script calls on one open work. Open loads a ZTWork and its headword
 * keys and puts the work's parent directory on PATH. Every later call except GetMessage and
 * GetSpellingLanguage first passes through Ready, which refuses calls before Open and clears the
 * last message and the engine log. Engine codes go through Result, which keeps the engine's last
 * log line for GetMessage. Answers go back as fresh copies of JSON or plain text. m_selected holds
 * the rows found by Select, which Selected returns in slices.
 */
#include "launcher/reader/ztReaderWork.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "bridge/common/ztBridge.h"
#include "core/ZTBinary.h"
#include "core/ZTEnvir.h"
#include "core/ZTErrors.h"
#include "core/ztConsoleLog.h"
#include "core/ztRef.h"
#include "find/ZTCursor.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "launcher/reader/ztArticleUrl.h"
#include "platform/xpcom/nsMemory.h"
#include "tools/zt/work/ztLastLogLine.h"
#include "tools/zt/work/ztSearchJson.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

// Clones the text with its terminating NUL; the copy is the caller's.
nsresult CopyText(const std::string& text, char** out) {
  *out = static_cast<char*>(nsMemory::Clone(text.c_str(), text.size() + 1));
  return *out ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

// Texts from the work may hold bytes that are not UTF-8: they become U+FFFD.
std::string Json(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nsresult ztReaderWork::Result(int code) {
  if (code == ZT_OK) return NS_OK;
  // The log line is read here, and Ready cleared the log at the start of the call, so it reports
  // this call's failure. "[ZTWork::Open] no title" becomes "no title", while a line with no
  // leading bracket is kept whole.
  m_message = ztLastLogLine();
  // Engine messages begin with the operation in brackets; the reader needs only the rest.
  const size_t end = m_message.find("] ");
  if (!m_message.empty() && m_message[0] == '[' && end != std::string::npos) {
    m_message.erase(0, end + 2);
  }
  return ztMapResult(code);
}

// Clearing the log here stops a later failure from reporting an older call's message.
nsresult ztReaderWork::Ready() {
  if (!m_work) return NS_ERROR_NOT_INITIALIZED;
  m_message.clear();
  ztConsoleLog::ClearLog();
  return NS_OK;
}

nsresult ztReaderWork::Open(const char* directory, char** title) {
  if (!directory || !title) return NS_ERROR_INVALID_ARG;
  m_message.clear();
  // The engine's messages are kept from now on, so a failure can say why.
  ztConsoleLog::Init();
  ztConsoleLog::ClearLog();
  // The new work and keys are built in locals, so a failed Open leaves any work opened before
  // still in place.
  auto work = std::make_unique<ZTWork>();
  auto keys = std::make_unique<ztHeadwordKeys>();
  nsresult rv = Result(work->Open(directory));
  if (NS_SUCCEEDED(rv)) rv = Result(keys->Open(work->GetWordList()));
  if (NS_FAILED(rv)) return rv;
  m_work = std::move(work);
  m_keys = std::move(keys);
  // Old selected rows belong to the previous key table.
  m_selected.clear();
  // The work's pages are "zt://" addresses of its file system, found through the search path.
  ZTEnvir* envir = nullptr;
  rv = Result(ZTEnvir::GetEnvir(&envir));
  // A failure here is returned although m_work and m_keys already hold the new work.
  if (NS_SUCCEEDED(rv)) rv = Result(ztPutOnSearchPath(envir, ztParentDirectory(directory)));
  return NS_SUCCEEDED(rv) ? CopyText(m_work->GetTitle(), title) : rv;
}

nsresult ztReaderWork::Lookup(const char* word, PRInt32 mode, PRBool caseSensitive, PRUint32 limit,
                              char** json) {
  // mode is range-checked before being cast to ZTWork::Mode.
  if (!word || !json || mode < ZTWork::kExact || mode > ZTWork::kRegExp) {
    return NS_ERROR_INVALID_ARG;
  }
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  std::vector<ZTWorkHeadword> found;
  nsresult rv =
      Result(m_work->Lookup(word, static_cast<ZTWork::Mode>(mode), caseSensitive, limit, &found));
  nlohmann::json list = nlohmann::json::array();
  // The first failing ArticleId ends the loop, and the call then returns that code, so no partial
  // list is handed back.
  for (size_t i = 0; NS_SUCCEEDED(rv) && i < found.size(); ++i) {
    std::string id;
    rv = Result(m_work->ArticleId(found[i].m_uFile, &id));
    list.push_back({{"headword", found[i].m_headword}, {"id", id}, {"file", found[i].m_uFile}});
  }
  return NS_SUCCEEDED(rv) ? CopyText(Json(list), json) : rv;
}

nsresult ztReaderWork::Search(const char* query, PRBool caseSensitive, PRUint32 limit,
                              char** json) {
  if (!query || !json) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  PRUint32 total = 0;
  std::vector<ZTWorkHit> hits;
  nsresult rv = Result(m_work->Search(query, limit, &total, &hits, caseSensitive));
  if (NS_FAILED(rv)) return rv;
  return CopyText(Json(ztSearchJson(total, hits)), json);
}

nsresult ztReaderWork::Page(PRUint32 file, const char* query, PRBool caseSensitive, char** url) {
  if (!query || !url) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  std::vector<PRUint32> hits;
  std::string title, path;
  nsresult rv = Result(m_work->HitPositions(file, query, &hits, caseSensitive));
  if (NS_SUCCEEDED(rv)) rv = Result(m_work->Describe(file, &title, &path));
  if (NS_FAILED(rv)) return rv;
  std::string config;
  // The last FILESYSTEM/PATH line wins. With none, config is empty and the address holds only the
  // directory name and "/".
  for (const auto& line : m_work->GetDescription()) {
    if (line.first == "FILESYSTEM/PATH") config = line.second;
  }
  return CopyText(ztArticleUrl(m_work->GetDirectory(), config, path, hits), url);
}

nsresult ztReaderWork::Media(PRUint32 file, char** json) {
  if (!json) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  std::vector<std::string> names;
  nsresult rv = Result(m_work->EntryMedia(file, &names));
  return NS_SUCCEEDED(rv) ? CopyText(Json(names), json) : rv;
}

nsresult ztReaderWork::MediaData(const char* name, ztIXBinary** data) {
  if (!name || !data) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  *data = nullptr;
  ztRef<ZTBinary> bytes;
  nsresult rv = Result(m_work->MediaFile(name, bytes.Out()));
  if (NS_SUCCEEDED(rv))
    rv = WrapZTObject(bytes.Detach(), ztIXBinary::kIID, reinterpret_cast<void**>(data));
  return rv;
}

nsresult ztReaderWork::FindArticle(const char* path, PRUint32* file) {
  if (!path || !file) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  return Result(m_work->FindArticle(path, file));
}

nsresult ztReaderWork::Position(const char* word, PRUint32* row, PRUint32* count) {
  if (!word || !row || !count) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  return Result(m_keys->Position(word, row, count));
}

nsresult ztReaderWork::Select(const char* word, PRInt32 mode, PRBool caseSensitive,
                              PRUint32* count) {
  if (!word || !count || mode < ZTWork::kExact || mode > ZTWork::kRegExp) {
    return NS_ERROR_INVALID_ARG;
  }
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  // The selection is emptied before the look-up, so any failure leaves an empty selection and
  // *count 0.
  m_selected.clear();
  ZTCursor* words = nullptr;
  nsresult rv =
      Result(m_work->LookupWords(word, static_cast<ZTWork::Mode>(mode), caseSensitive, &words));
  if (NS_SUCCEEDED(rv)) rv = Result(m_keys->RowsOf(words, &m_selected));
  ztRelease(words);
  *count = static_cast<PRUint32>(m_selected.size());
  return rv;
}

nsresult ztReaderWork::Selected(PRUint32 first, PRUint32 count, char** json) {
  if (!json) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  // Both ends are clamped to the selection. With 10 rows, first 8 and count 5 give rows 8 and 9.
  // first 20 gives from = to = 10, an empty array.
  const size_t from = std::min<size_t>(first, m_selected.size());
  const size_t to = from + std::min<size_t>(count, m_selected.size() - from);
  return CopyText(Json(std::vector<PRUint32>(m_selected.begin() + from, m_selected.begin() + to)),
                  json);
}

nsresult ztReaderWork::GetHeadwordTables(char** json) {
  if (!json) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  // For directory "/w" the keys table is "native:/w/" plus kZtHeadwordDir plus "/caplookup".
  const std::string tables = "native:" + m_work->GetDirectory() + "/" + kZtHeadwordDir + "/";
  return CopyText(Json({{"keys", tables + "caplookup"}, {"spellings", tables + "lookup"}}), json);
}

nsresult ztReaderWork::GetDescription(char** json) {
  if (!json) return NS_ERROR_INVALID_ARG;
  if (nsresult rv = Ready(); NS_FAILED(rv)) return rv;
  nlohmann::json lines = nlohmann::json::object();
  // A key repeated in the description keeps its last value.
  for (const auto& [key, value] : m_work->GetDescription()) lines[key] = value;
  return CopyText(Json(lines), json);
}

// Ready is not called, so this works before Open and does not clear the message it returns.
nsresult ztReaderWork::GetMessage(char** message) {
  if (!message) return NS_ERROR_INVALID_ARG;
  return CopyText(m_message, message);
}

nsresult ztReaderWork::GetSpellingLanguage(char** language) {
  if (!language) return NS_ERROR_INVALID_ARG;
  // Ready is not called, so the last failure's message is kept.
  if (!m_work) return NS_ERROR_NOT_INITIALIZED;
  return CopyText(m_work->GetSpellingLanguage(), language);
}
