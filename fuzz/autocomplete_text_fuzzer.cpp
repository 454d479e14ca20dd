// The autocomplete session's typed text: the input's pairs of bytes are UTF-16 code units
// (surrogates and all), the first byte choosing IgnoreCase and ExactMatch. Each text is looked
// up twice, the second time with the first list as the previous one, over a small chain written
// when the target starts: level 0 keyed by the two-byte key, level 1 the headwords.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXAutoComplete.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "fuzz/ztFuzzCheck.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"
#include "services/ztautocomplete/ztAutoCompleteKey.h"
#include "testing/ztTempDir.h"
#include "tools/writer/ZTTableWriter.h"
#include "tools/writer/ZTWriterRow.h"

namespace {

const char* const kWords[] = {"crème", "crème brûlée",          "crab", "éclair",   "ab",
                              "abc",   "\xf0\x9d\x84\x9e clef", "中文", "&amp;lt;x"};

class Listener final : public ztSupports<nsIAutoCompleteListener> {
 public:
  nsresult OnAutoComplete(nsIAutoCompleteResults* results, PRInt32 status) override {
    m_results = results;
    m_iStatus = status;
    return NS_OK;
  }
  nsCOMPtr<nsIAutoCompleteResults> m_results;
  PRInt32 m_iStatus = -1;

 private:
  ~Listener() override = default;
};

// Level 0 ("keys", KEY -> WORDS -> "keywords" WORD) and level 1 ("words", TEXT).
bool WriteWork(const std::string& dir) {
  std::vector<std::pair<PRUint32, PRUint32>> keyed;  // key, word
  ZTTableWriter words, keys;
  ZTDataFieldSpec data;
  ZTLinkFieldSpec link;
  link.m_pcTable = "../keywords";
  int text = -1, key = -1, range = -1;
  if (words.AddDataField("TEXT", data, &text) || words.Begin((dir + "/words").c_str()))
    return false;
  ZTWriterRow row(words.GetFieldCount());
  for (PRUint32 i = 0; i < std::size(kWords); ++i) {
    ztUTF16String wide;
    ztAppendUTF8AsUTF16(kWords[i], strlen(kWords[i]), &wide);
    keyed.emplace_back(ztAutoCompleteKey(wide), i);
    row.SetText(text, kWords[i]);
    if (words.AddRow(row)) return false;
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<PRUint32> targets;
  if (words.Finish() || keys.AddNumField("KEY", "ULONG", &key) ||
      keys.AddLinkField("WORDS", link, &range) || keys.SetLookupField(key) ||
      keys.Begin((dir + "/keys").c_str())) {
    return false;
  }
  ZTWriterRow keyRow(keys.GetFieldCount());
  for (size_t i = 0; i < keyed.size(); ++i) {
    targets.push_back(keyed[i].second);
    if (i + 1 < keyed.size() && keyed[i + 1].first == keyed[i].first) continue;
    const PRUint32 count = static_cast<PRUint32>(std::count_if(
        keyed.begin(), keyed.end(), [&](const auto& k) { return k.first == keyed[i].first; }));
    keyRow.SetNum(key, keyed[i].first);
    keyRow.SetLink(range, static_cast<PRUint32>(targets.size()) - count, count);
    if (keys.AddRow(keyRow)) return false;
  }
  ZTTableWriter numbers;
  int word = -1;
  if (keys.Finish() || numbers.AddNumField("WORD", "ULONG", &word) ||
      numbers.Begin((dir + "/keywords").c_str())) {
    return false;
  }
  ZTWriterRow numberRow(numbers.GetFieldCount());
  for (PRUint32 target : targets) {
    numberRow.SetNum(word, target);
    if (numbers.AddRow(numberRow)) return false;
  }
  return numbers.Finish() == 0;
}

// The engine's table made the component the reader gets from the record-set services.
nsCOMPtr<ztIXRecordSet> Table(const std::string& path) {
  ZTIRecordSet* table = nullptr;
  nsCOMPtr<ztIXRecordSet> set;
  if (ztCreateRecordSet(("native:" + path).c_str(), &table) == 0) {
    WrapZTObject(table, NS_GET_IID(ztIXRecordSet), getter_VoidRefs(set));
  }
  return set;
}

ztIXAutoComplete* Start() {
  static ztTempDir* work = new ztTempDir();
  setenv("XDG_DATA_HOME", work->path().c_str(), 1);
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  ztIXAutoComplete* session = nullptr;
  if (!WriteWork(work->path()) || NS_InitXPCOM2(nullptr, nullptr) != NS_OK ||
      ztCreateInstance(ZT_CONTRACTID("zt_auto_complete;2"), NS_GET_IID(ztIXAutoComplete),
                       reinterpret_cast<void**>(&session)) != NS_OK) {
    abort();  // a target that cannot start tests nothing
  }
  nsCOMPtr<ztIXRecordSet> keys = Table(work->File("keys"));
  nsCOMPtr<ztIXRecordSet> words = Table(work->File("words"));
  if (!keys || !words ||
      session->SetSource(0, keys.get(), "", "", "", "", "", "WORDS", "WORD") != NS_OK ||
      session->SetSource(1, words.get(), "", "", "", "TEXT", "", "", "") != NS_OK) {
    abort();
  }
  return session;
}

// The outcome obeys the statuses: 2 only for a text of at most one unit, 1 with a list whose
// default lies inside it.
void Check(const ztUTF16String& text, Listener* listener) {
  ztFuzzCheck((listener->m_iStatus == 2) == (text.size() <= 1));
  ztFuzzCheck((listener->m_iStatus == 1) == (listener->m_results.get() != nullptr));
  if (!listener->m_results) return;
  nsCOMPtr<nsISupportsArray> items;
  PRUint32 count = 0;
  PRInt32 index = -1;
  ztFuzzCheck(listener->m_results->GetItems(getter_AddRefs(items)) == NS_OK &&
              items->Count(&count) == NS_OK &&
              listener->m_results->GetDefaultItemIndex(&index) == NS_OK);
  ztFuzzCheck(index >= 0 && static_cast<PRUint32>(index) < count && count <= 300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ztIXAutoComplete* session = Start();
  if (size == 0) return 0;
  ztUTF16String text;
  for (size_t i = 1; i + 1 < size; i += 2) {
    const PRUnichar unit = static_cast<PRUnichar>(data[i] | data[i + 1] << 8);
    if (unit == 0) break;
    text.push_back(unit);
  }
  session->SetIgnoreCase(data[0] & 1);
  session->SetExactMatch(data[0] & 2);
  nsCOMPtr<Listener> first = new Listener();
  ztFuzzCheck(session->OnStartLookup(text.c_str(), nullptr, first.get()) == NS_OK);
  Check(text, first.get());
  nsCOMPtr<Listener> second = new Listener();
  ztFuzzCheck(session->OnStartLookup(text.c_str(), first->m_results.get(), second.get()) == NS_OK);
  Check(text, second.get());
  return 0;
}
