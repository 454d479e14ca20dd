// The page of a file's stored data: texts of a highlighted type lose their word markers and
// get markup around the words at the chosen positions; every page drops the NUL byte that ends
// the stored data. A text the hiliter refuses (not one NUL-terminated string) is served as
// stored, and empty data gives an empty page.
#ifndef SERVICES_ZTFSSTRATEGIS_ZTSTOREDPAGE_H_
#define SERVICES_ZTFSSTRATEGIS_ZTSTOREDPAGE_H_

#include <string>
#include <vector>

#include "platform/xpcom/nsIOutputStream.h"

class ZTBinary;

struct ztHighlightMarkup {
  std::string m_start;  // a word's number goes after its 15th character, when it has that many
  std::string m_end;
  std::vector<unsigned> m_positions;
};

// Writes the page into out; markup null: not highlighted. written (may be null) gets the
// count of bytes written.
nsresult ztWriteStoredPage(const ZTBinary& data, const ztHighlightMarkup* markup,
                           nsIOutputStream* out, PRUint32* written);

#endif  // SERVICES_ZTFSSTRATEGIS_ZTSTOREDPAGE_H_
