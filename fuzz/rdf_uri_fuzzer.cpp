// The RDF datasource's resource URIs: a source, a property and a target, one per line, asked of
// a datasource over the sample work's headword table (literals, a link property and the
// synthetic sequences) through the platform.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/common/ztBridge.h"
#include "bridge/interfaces/ztIXRDFDataSource.h"
#include "find/ZTIRecordSet.h"
#include "find/ztCreateRecordSet.h"
#include "platform/xpcom/nsIRDFService.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "testing/ztTempDir.h"

namespace {

// Shared by every run: Start sets both once per process, and Resource looks up URIs through s_rdf.
nsIRDFService* s_rdf = nullptr;
ztIXRDFDataSource* s_source = nullptr;

template <class T>
T* Get(const char* contract, bool service) {
  T* made = nullptr;
  auto get = service ? &ztGetService : &ztCreateInstance;
  return get(contract, NS_GET_IID(T), reinterpret_cast<void**>(&made)) == NS_OK ? made : nullptr;
}

// The environment is set before NS_InitXPCOM2 so the platform reads its data under a temporary
// directory and finds the build's components. The datasource is then initialised over the headword
// table, with WORD, SEE and ENTRY declared as properties.
bool Start() {
  static ztTempDir* data = new ztTempDir();
  setenv("XDG_DATA_HOME", data->path().c_str(), 1);
  setenv("ZT_XPCOM_COMPONENT_PATH", ZT_XPCOM_COMPONENT_DIR, 1);
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 1);
  if (NS_InitXPCOM2(nullptr, nullptr) != NS_OK) return false;
  s_rdf = Get<nsIRDFService>(ZT_RDF_SERVICE_CONTRACTID, true);
  s_source = Get<ztIXRDFDataSource>(ZT_CONTRACTID("zt_rdfdatasource;2"), false);
  // The engine's own table, made the component the reader gets from the record-set services.
  ZTIRecordSet* table = nullptr;
  ztIXRecordSet* set = nullptr;
  bool ready =
      s_rdf && s_source &&
      ztCreateRecordSet("native:" ZT_SAMPLE_WORK "/headwords/words", &table) == 0 &&
      WrapZTObject(table, NS_GET_IID(ztIXRecordSet), reinterpret_cast<void**>(&set)) == NS_OK &&
      s_source->Init(set, "urn:w:", "all") == NS_OK &&
      s_source->DeclareProperty("WORD", "DATA", nullptr, nullptr) == NS_OK &&
      s_source->DeclareProperty("SEE", "SIGNED", nullptr, nullptr) == NS_OK &&
      s_source->DeclareProperty("ENTRY", "LINK", "FILENO", "urn:f:") == NS_OK;
  // The local wrapper reference is dropped on both paths, once Init has been given it.
  if (set) set->Release();
  if (!ready) abort();  // the sample work must be there: a target that skips tests nothing
  return ready;
}

nsIRDFResource* Resource(const std::string& uri) {
  nsIRDFResource* resource = nullptr;
  s_rdf->GetResource(nsCString(uri.c_str()), &resource);
  return resource;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Being static, Start runs only on the first call.
  static const bool started = Start();
  if (!started) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  // The URIs go to the service through c_str, so a NUL byte would cut them short; such inputs are
  // skipped.
  if (text.find('\0') != std::string::npos) return 0;
  std::string lines[3];
  // Takes up to three lines, ignoring anything after the third newline, and leaves missing lines
  // empty. For "a\nb": the first pass takes "a" and moves at to 2, the second finds no newline and
  // takes "b" with at becoming 4, and since 4 > 3 the loop stops with lines[2] empty.
  for (size_t i = 0, at = 0; i < 3 && at <= text.size(); ++i) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines[i] = text.substr(at, end - at);
    at = end + 1;
  }
  nsIRDFResource* source = Resource(lines[0]);
  nsIRDFResource* property = Resource(lines[1]);
  nsIRDFResource* target = Resource(lines[2]);
  if (source && property) {
    nsISimpleEnumerator* targets = nullptr;
    // When GetTargets succeeds, the enumerator must exist and must only yield non-null elements,
    // each of which is released.
    if (s_source->GetTargets(source, property, PR_TRUE, &targets) == NS_OK) {
      if (!targets) abort();
      PRBool more = PR_FALSE;
      while (targets->HasMoreElements(&more) == NS_OK && more) {
        nsISupports* next = nullptr;
        if (targets->GetNext(&next) != NS_OK || !next) abort();
        next->Release();
      }
      targets->Release();
    }
    nsIRDFNode* node = nullptr;
    // A successful GetTarget must return a node.
    if (s_source->GetTarget(source, property, PR_TRUE, &node) == NS_OK && !node) abort();
    if (node) node->Release();
    PRBool has = PR_FALSE;
    // The answers of HasAssertion and HasArcOut are not checked; these calls only run the lookups.
    s_source->HasAssertion(source, property, target, PR_TRUE, &has);
    s_source->HasArcOut(source, property, &has);
  }
  for (nsIRDFResource* r : {source, property, target}) {
    if (r) r->Release();
  }
  return 0;
}
