// ztReaderWork, the component through which the reader window's scripts read one work: its
// look-ups, searches and articles come from the engine (ZTWork) and go back as JSON or HTML
// text, so a keystroke costs the window one call of the script gateway.
#ifndef LAUNCHER_READER_ZTREADERWORK_H_
#define LAUNCHER_READER_ZTREADERWORK_H_

#include <memory>
#include <string>
#include <vector>

#include "launcher/reader/ztHeadwordKeys.h"
#include "launcher/reader/ztIReaderWork.h"
#include "services/common/ztServiceComponent.h"
#include "tools/zt/work/ZTWork.h"

class ztReaderWork final : public ztServiceComponent<ztIReaderWork> {
 public:
  static constexpr const nsCID& kCID = ztIReaderWork::kIID;

  NS_DECL_ZTIREADERWORK

 private:
  ~ztReaderWork() override = default;
  // NS_OK for ZT_OK; otherwise the engine's code, its reason kept for Message.
  nsresult Result(int code);
  // NS_ERROR_NOT_INITIALIZED before Open; otherwise clears the last failure.
  nsresult Ready();

  std::unique_ptr<ZTWork> m_work;
  std::unique_ptr<ztHeadwordKeys> m_keys;
  std::vector<PRUint32> m_selected;
  std::string m_message;
};

#endif  // LAUNCHER_READER_ZTREADERWORK_H_
