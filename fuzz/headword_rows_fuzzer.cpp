// The reader's headword rows over the sample work: where a typed beginning falls among the keys
// (ztHeadwordKeys::Position) and the rows of a look-up in the mode the first byte picks
// (ZTWork::LookupWords, then RowsOf). Rows are below the number of keys, ascending, each once;
// the rows of a beginning found by the word list are exactly those Position counts from its row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "find/ZTCursor.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "fuzz/ztFuzzCheck.h"
#include "launcher/reader/ztHeadwordKeys.h"
#include "testing/ztBuiltComponents.h"
#include "tools/zt/work/ZTWork.h"

namespace {

struct Reader {
  ZTWork m_work;
  ztHeadwordKeys m_keys;
  PRUint32 m_uRows = 0;
};

Reader* Open() {
  ztUseBuiltComponents();
  Reader* reader = new Reader();
  PRUint32 first = 0;
  if (reader->m_work.Open(ZT_SAMPLE_WORK) != 0 ||
      reader->m_keys.Open(reader->m_work.GetWordList()) != 0 ||
      reader->m_keys.Position("", &first, &reader->m_uRows) != 0) {
    abort();  // the sample work must be there: a target that skips tests nothing
  }
  return reader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Reader* reader = Open();
  if (size < 1) return 0;
  const auto mode = static_cast<ZTWork::Mode>(data[0] % 5);
  const std::string word(reinterpret_cast<const char*>(data) + 1, size - 1);
  PRUint32 row = 0, count = 0;
  if (reader->m_keys.Position(word, &row, &count) == 0) {
    ztFuzzCheck(row <= reader->m_uRows && count <= reader->m_uRows - row);
  }
  ZTCursor* words = nullptr;
  std::vector<PRUint32> rows;
  if (reader->m_work.LookupWords(word, mode, data[0] & 0x80, &words) == 0 &&
      reader->m_keys.RowsOf(words, &rows) == 0) {
    for (size_t i = 0; i < rows.size(); ++i) {
      ztFuzzCheck(rows[i] < reader->m_uRows && (i == 0 || rows[i - 1] < rows[i]));
    }
    if (mode == ZTWork::kBegins && !(data[0] & 0x80) && !word.empty() &&
        reader->m_keys.Position(word, &row, &count) == 0) {
      ztFuzzCheck(rows.size() == count && (rows.empty() || rows.front() == row));
    }
  }
  ztRelease(words);
  return 0;
}
