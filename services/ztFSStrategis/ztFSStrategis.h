// ztFSStrategis: the content strategy of the name fs. A request names a file system's
// configuration (found through the engine's search path) and a file in it, by path or by
// number; the file's data is written into the stream with the content type of its extension,
// and texts lose their word markers, the words at the listed positions being highlighted.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTFSSTRATEGIS_H_
#define SERVICES_ZTFSSTRATEGIS_ZTFSSTRATEGIS_H_

#include <string>

#include "bridge/interfaces/ztIStrategis.h"
#include "platform/xpcom/ztSupports.h"
#include "services/ztFSStrategis/ztFSRequest.h"
#include "services/ztFSStrategis/ztFileSystemCache.h"

class ZTFSFile;
class ZTFileSystem;

class ztFSStrategis final : public ztSupports<ztIStrategis> {
 public:
  NS_DECL_ZTISTRATEGIS

  static const char kDefaultStartTag[];
  static const char kDefaultEndTag[];

 private:
  ~ztFSStrategis() override = default;
  void* QueryOther(const nsIID& iid) override;

  // The file the request names (with one reference) or a status; writes the failure's page.
  nsresult FindFile(ZTFileSystem* fileSystem, nsIOutputStream* out, ZTFSFile** ppFile);
  nsresult FindFileByPath(ZTFileSystem* fileSystem, nsIOutputStream* out, ZTFSFile** ppFile);

  ztFileSystemCache m_fileSystems;
  std::string m_startTag;
  std::string m_endTag;
  ztFSRequest m_request;  // the request being answered
};

#endif  // SERVICES_ZTFSSTRATEGIS_ZTFSSTRATEGIS_H_
