#include "services/ztFSStrategis/ztStoredPage.h"

#include "core/ZTErrors.h"
#include "modules/hiliter/ZTHiliter.h"

namespace {

// Where a highlighted word's number goes in the start markup.
const size_t kNumberOffset = 15;

}  // namespace

nsresult ztWriteStoredPage(const ZTBinary& data, const ztHighlightMarkup* markup,
                           nsIOutputStream* out, PRUint32* written) {
  const ZTBinary* page = &data;
  ZTHiliter hiliter;
  if (markup) {
    const int offset =
        markup->m_start.size() >= kNumberOffset ? static_cast<int>(kNumberOffset) : -1;
    if (hiliter.SetStartStrings("<?ZT W?>", markup->m_start.c_str(), offset) != ZT_OK ||
        hiliter.SetStopStrings("<?ZT /W?>", markup->m_end.c_str(), -1) != ZT_OK ||
        hiliter.SetValues(markup->m_positions.data(),
                          static_cast<unsigned>(markup->m_positions.size())) != ZT_OK) {
      return NS_ERROR_OUT_OF_MEMORY;
    }
    // Positions not met still leave the whole text filtered; a refused text leaves the
    // hiliter empty, and the stored data is served.
    hiliter.FilterData(data.GetData(), data.GetLength());
    if (hiliter.GetLength() > 0) page = &hiliter;
  }
  PRUint32 count = 0;
  if (!written) written = &count;
  *written = 0;
  const PRUint32 length = page->GetLength();
  if (length == 0) return NS_OK;
  return out->Write(reinterpret_cast<const char*>(page->GetData()), length - 1, written);
}
