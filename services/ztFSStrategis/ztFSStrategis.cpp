/*
 * Answers one request of the fs strategy and holds the highlight tag attributes. AnswerRequest
 * parses the request into m_request and resolves its decoded configuration through the search
 * path. It then opens or reuses the file system from m_fileSystems, FindFile picks the file by
 * path or number, and ztWriteStoredPage writes its data. A missing object, file or data writes a
 * short line into the stream instead.
 */
#include "services/ztFSStrategis/ztFSStrategis.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/common/ztBridge.h"
#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/ztCStrings.h"
#include "services/ztFSStrategis/ztConfigurationPath.h"
#include "services/ztFSStrategis/ztContentTypes.h"
#include "services/ztFSStrategis/ztStoredPage.h"

// The hiliter puts a word's number after the 15th character, here the "_" of "zthlt_", so each
// highlighted word gets its own anchor name.
const char ztFSStrategis::kDefaultStartTag[] =
    "<a name=\"zthlt_\"></a><span style=\"background:blue;color:white;font-weight:bold;\">";
const char ztFSStrategis::kDefaultEndTag[] = "</span>";

namespace {

void WriteText(nsIOutputStream* out, const std::string& text) {
  PRUint32 written = 0;
  out->Write(text.data(), static_cast<PRUint32>(text.size()), &written);
}

// The copy, NUL included, comes from NS_Alloc and belongs to the caller.
nsresult CopyOut(const std::string& text, char** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  *result = static_cast<char*>(NS_Alloc(text.size() + 1));
  if (!*result) return NS_ERROR_OUT_OF_MEMORY;
  std::memcpy(*result, text.c_str(), text.size() + 1);
  return NS_OK;
}

// The given markup, else the attribute, else the built-in one.
std::string Markup(const std::string& given, const std::string& attribute, const char* builtIn) {
  // A query parameter beats the attribute set through SetStartHltTag or SetEndHltTag; an empty
  // attribute falls back to the built-in tag.
  if (!given.empty()) return given;
  return attribute.empty() ? builtIn : attribute;
}

}  // namespace

void* ztFSStrategis::QueryOther(const nsIID& iid) {
  // The former identifier gets this same object, with a reference added as for any successful
  // query.
  if (!iid.Equals(kFormerIID)) return ztServiceComponent<ztIStrategis>::QueryOther(iid);
  AddRef();
  return static_cast<ztIStrategis*>(this);
}

nsresult ztFSStrategis::GetInterfaces(PRUint32* count, nsIID*** array) {
  const nsIID* both[] = {&ztIStrategis::kIID, &kFormerIID};
  return ztCloneIIDs(both, 2, count, array);
}

nsresult ztFSStrategis::GetStartHltTag(char** tag) {
  return CopyOut(m_startTag, tag);
}

nsresult ztFSStrategis::SetStartHltTag(const char* tag) {
  m_startTag = tag ? tag : "";
  return NS_OK;
}

nsresult ztFSStrategis::GetEndHltTag(char** tag) {
  return CopyOut(m_endTag, tag);
}

nsresult ztFSStrategis::SetEndHltTag(const char* tag) {
  m_endTag = tag ? tag : "";
  return NS_OK;
}

nsresult ztFSStrategis::FindFileByPath(ZTFileSystem* fileSystem, nsIOutputStream* out,
                                       ZTFSFile** ppFile) {
  ZTFSObject* object = nullptr;
  if (fileSystem->GetObject(m_request.DecodedPath().c_str(), &object) != ZT_OK || !object) {
    // Not found still answers NS_OK, with the explanation written and no file.
    WriteText(out, " - Object not found.\n");
    return NS_OK;
  }
  int isFile = 0;
  int rc = object->IsFile(&isFile);
  if (rc == ZT_OK && isFile) {
    *ppFile = static_cast<ZTFSFile*>(object);
    return NS_OK;
  }
  if (rc == ZT_OK) {
    // A directory stands for its index.html; the directory itself is released on every path below.
    rc = static_cast<ZTFSDirectory*>(object)->GetFile("index.html", ppFile);
    if (rc != ZT_OK) WriteText(out, " - File not found.\n");
  }
  object->Release();
  return ztMapResult(rc);
}

nsresult ztFSStrategis::FindFile(ZTFileSystem* fileSystem, nsIOutputStream* out,
                                 ZTFSFile** ppFile) {
  *ppFile = nullptr;
  if (!m_request.m_bByNumber) return FindFileByPath(fileSystem, out, ppFile);
  const std::string& number = m_request.m_target;
  char* end = nullptr;
  unsigned long value = std::strtoul(number.c_str(), &end, 10);
  // The first-character test rejects the sign and leading space that strtoul would accept. "42"
  // gives file 42, while "-1", "4x", "" and "2147483648" get the illegal-ID line.
  if (number.empty() || *end || number[0] < '0' || number[0] > '9' || value > PR_INT32_MAX) {
    WriteText(out, " - Illegal ZT ID: " + number + "\n");
    return NS_OK;
  }
  int rc = fileSystem->GetFile(static_cast<PRUint32>(value), ppFile);
  if (rc != ZT_OK) WriteText(out, " - File not found.\n");
  return ztMapResult(rc);
}

nsresult ztFSStrategis::AnswerRequest(const nsACString& request, nsIOutputStream* out,
                                      nsACString& contentType, PRUint32* written) {
  if (!out) return NS_ERROR_NULL_POINTER;
  if (!m_request.Parse(ztToStdString(request))) return NS_ERROR_INVALID_ARG;
  std::string configuration;
  // FindFile reads m_request, so Parse must succeed first. An unusable request or an unfound
  // configuration returns an error with nothing written.
  if (!ztFindConfiguration(m_request.DecodedConfiguration(), &configuration)) {
    return NS_ERROR_INVALID_ARG;
  }
  ZTFileSystem* fileSystem = nullptr;
  // The file system is borrowed from the cache and is not released here.
  int rc = m_fileSystems.Open(configuration, &fileSystem);
  if (rc != ZT_OK) return ztMapResult(rc);

  ZTFSFile* file = nullptr;
  // Without a file the page says why: a failure, or success for a request that names nothing.
  nsresult rv = FindFile(fileSystem, out, &file);
  if (NS_FAILED(rv) || !file) return rv;
  // The row is static, so type stays usable after the file is released below.
  const ztContentType& type = ztContentTypeOf(file->GetName());
  ZTBinary* data = nullptr;
  rc = file->GetData(&data);
  file->Release();
  if (rc != ZT_OK || !data) {
    WriteText(out, " - Data not found.\n");
    return ztMapResult(rc != ZT_OK ? rc : ZT_E_FAILED);
  }
  ztHighlightMarkup markup;
  if (type.m_bHighlight) {
    markup.m_start = Markup(m_request.Parameter("startHltTag"), m_startTag, kDefaultStartTag);
    markup.m_end = Markup(m_request.Parameter("endHltTag"), m_endTag, kDefaultEndTag);
    markup.m_positions = m_request.HighlightPositions();
  }
  // Only flagged types pass markup; others are written as stored, less the final byte.
  rv = ztWriteStoredPage(*data, type.m_bHighlight ? &markup : nullptr, out, written);
  data->Release();
  if (NS_FAILED(rv)) return rv;
  return ztAssign(contentType, type.m_pcType);
}
