// ztLocalFile, the platform's nsILocalFile: an absolute native path (UTF-8) of the local file
// system; nothing is touched on disk until an operation asks for it.
#ifndef PLATFORM_XPCOM_ZTLOCALFILE_H_
#define PLATFORM_XPCOM_ZTLOCALFILE_H_

#include <string>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsILocalFile.h"
#include "platform/xpcom/ztSupports.h"

class NS_COM ztLocalFile final : public ztSupports<nsILocalFile> {
 public:
  ztLocalFile() = default;

  NS_DECL_NSIFILE
  NS_DECL_NSILOCALFILE

  // A new file for path, or null when path is not absolute or memory runs out.
  static nsCOMPtr<nsILocalFile> FromPath(const std::string& path);

  enum : PRUint32 { NORMAL_FILE_TYPE = 0, DIRECTORY_TYPE = 1 };

 private:
  ~ztLocalFile() override = default;
  // NS_ERROR_NOT_INITIALIZED until a path is set.
  nsresult Ready() const;
  // Whether the file exists with the PRFileType type; NS_ERROR_FILE_NOT_FOUND when it does not
  // exist.
  nsresult IsType(int type, PRBool* result) const;

  std::string m_path;
};

#endif  // PLATFORM_XPCOM_ZTLOCALFILE_H_
