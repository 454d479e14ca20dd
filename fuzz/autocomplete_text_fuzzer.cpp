// The autocomplete session's typed text: the input's pairs of bytes are UTF-16 code units
// (surrogates and all), the first byte choosing IgnoreCase and ExactMatch. Each text is looked
// up twice, the second time with the first list as the previous one, over the autocomplete
// tables of a small work compiled when the target starts, the typed text simplified to find
// where its list begins.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXAutoComplete.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "core/ZTFactory.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "fuzz/ztFuzzCheck.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "platform/xpcom/ztSupports.h"
#include "platform/xpcom/ztUTF16.h"
#include "testing/ztTempDir.h"
#include "tools/zt/work/ZTWorkCompiler.h"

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

// A work of one entry per word, compiled as zt build compiles one.
bool WriteWork(const std::string& dir) {
  ZTSource source;
  source.m_manifest.m_name = "fuzz";
  for (size_t i = 0; i < std::size(kWords); ++i) {
    ZTSourceEntry entry;
    entry.m_id = "e" + std::to_string(i);
    entry.m_headwords = {kWords[i]};
    entry.m_html = "<p>entry</p>";
    source.m_entries.push_back(entry);
  }
  ZTCompileSummary summary;
  return ZTWorkCompiler().Compile(source, dir, &summary) == 0;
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

// The work's simplifier as a component.
nsCOMPtr<ztIXStringSimplifier> Simplifier() {
  void* made = nullptr;
  nsCOMPtr<ztIXStringSimplifier> simplifier;
  if (ztCreateComponent(ZTWorkCompiler::kDefaultSimplifier, ztIStringSimplifier::GetZTIID(),
                        &made) == 0) {
    WrapZTObject(static_cast<ztIStringSimplifier*>(made), NS_GET_IID(ztIXStringSimplifier),
                 getter_VoidRefs(simplifier));
  }
  return simplifier;
}

ztIXAutoComplete* Start() {
  static ztTempDir* work = new ztTempDir();
  setenv("XDG_DATA_HOME", work->path().c_str(), 1);
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  ztIXAutoComplete* session = nullptr;
  if (!WriteWork(work->File("work")) || NS_InitXPCOM2(nullptr, nullptr) != NS_OK ||
      ztCreateInstance(ZT_CONTRACTID("zt_auto_complete;2"), NS_GET_IID(ztIXAutoComplete),
                       reinterpret_cast<void**>(&session)) != NS_OK) {
    abort();  // a target that cannot start tests nothing
  }
  nsCOMPtr<ztIXRecordSet> keys = Table(work->File("work/autocomplete/keys"));
  nsCOMPtr<ztIXRecordSet> words = Table(work->File("work/autocomplete/words"));
  nsCOMPtr<ztIXStringSimplifier> simplifier = Simplifier();
  if (!keys || !words || !simplifier ||
      session->SetSource(0, keys.get(), "", "", "", "", "", "WORDS", "WORDNO") != NS_OK ||
      session->SetSource(1, words.get(), "", "", "", "TEXT", "", "", "") != NS_OK ||
      session->SetSimplifier(simplifier.get()) != NS_OK) {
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
