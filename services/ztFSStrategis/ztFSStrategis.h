// ztFSStrategis: the content strategy of the name fs. A request names a file system's
// configuration (found through the engine's search path) and a file in it, by path or by
// number; the file's data is written into the stream with the content type of its extension,
// and texts lose their word markers, the words at the listed positions being highlighted.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTFSSTRATEGIS_H_
#define SERVICES_ZTFSSTRATEGIS_ZTFSSTRATEGIS_H_

#include <string>

#include "bridge/interfaces/ztIStrategis.h"
#include "services/common/ztServiceComponent.h"
#include "services/ztFSStrategis/ztFSRequest.h"
#include "services/ztFSStrategis/ztFileSystemCache.h"

class ZTFSFile;
class ZTFileSystem;

class ztFSStrategis final : public ztServiceComponent<ztIStrategis> {
 public:
  static constexpr nsCID kCID = {
      0x61895a59, 0x204d, 0x47fd, {0x8b, 0xb3, 0x9f, 0x98, 0x07, 0xb4, 0x0f, 0x12}};
  // The interface identifier that earlier readers ask the strategy for; same operations.
  static constexpr nsIID kFormerIID = {
      0xc648f900, 0x9660, 0x11d7, {0x98, 0x99, 0x00, 0x50, 0x04, 0x32, 0x0a, 0xaa}};

  NS_DECL_ZTISTRATEGIS

  // Both identifiers it answers, as its class information lists them.
  static nsresult GetInterfaces(PRUint32* count, nsIID*** array);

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
