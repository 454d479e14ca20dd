// The media of a work's entries: the list beside each article and the media files.
#include <sstream>
#include <string>

#include "core/ZTBinary.h"
#include "core/ZTErrors.h"
#include "core/ztRef.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFileSystem.h"
#include "tools/zt/work/ZTWork.h"
#include "tools/zt/work/ztWorkLayout.h"

namespace {

// The value of a line of the description, or fallback.
std::string DescriptionValue(const ZTWork& work, const std::string& key,
                             const std::string& fallback) {
  for (const auto& line : work.GetDescription()) {
    if (line.first == key) return line.second;
  }
  return fallback;
}

}  // namespace

int ZTWork::EntryMedia(PRUint32 file, std::vector<std::string>* pNames) {
  pNames->clear();
  std::string title, path;
  int rc = Describe(file, &title, &path);
  if (rc != ZT_OK) return rc;
  const size_t dot = path.rfind('.');
  path = path.substr(0, dot) + kZtEntryMediaSuffix;
  ztRef<ZTFSFile> list;
  ztRef<ZTBinary> data;
  // No list: the entry attaches nothing, or the work was compiled before lists were kept.
  if (m_pFiles->GetFile(path.c_str(), list.Out()) != ZT_OK) return ZT_OK;
  rc = list->GetData(data.Out());
  if (rc != ZT_OK) return rc;
  std::string text(reinterpret_cast<const char*>(data->GetData()), data->GetLength());
  std::istringstream lines(text.substr(0, text.find('\0')));
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty()) pNames->push_back(name);
  }
  return ZT_OK;
}

int ZTWork::MediaFile(const std::string& name, ZTBinary** ppData) {
  const std::string folder = DescriptionValue(*this, "FILESYSTEM/MEDIA", "/media/");
  ztRef<ZTFSFile> found;
  ztRef<ZTBinary> data;
  int rc = m_pFiles->GetFile((folder + name).c_str(), found.Out());
  if (rc == ZT_OK) rc = found->GetData(data.Out());
  if (rc != ZT_OK) return rc;
  PRUint32 length = data->GetLength();
  if (m_bTerminatedMedia && length > 0) --length;
  *ppData = ZTBinary::_CreateInstance(data->GetData(), length);
  return *ppData ? ZT_OK : ZTError(ZT_E_NOMEM, "[ZTWork::MediaFile] Out of memory");
}
