/*
 * Init turns a language argument into an Aspell prefix and language below the application's
 * directory and readies the engine speller with them. Check and GetSpellerDoc each create a
 * component by class ID, give it a fresh engine object and a reference to this speller, and hand
 * it to the caller. The destructor saves the personal word list only if the last Init succeeded.
 */
#include "services/spell/ztSpeller.h"

#include <new>
#include <string>

#include "modules/speller/ZTSpellResult.h"
#include "modules/speller/ZTSpellerDoc.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsStringAPI.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/spell/ztSpellDoc.h"
#include "services/spell/ztSpellResult.h"
#include "services/spell/ztSpellerLocation.h"

namespace {

// The application's directory ("CurProcD") as a native path.
nsresult ApplicationDir(std::string* path) {
  nsCOMPtr<nsIProperties> directories;
  nsresult rv = ztGetService(ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties),
                             getter_VoidRefs(directories));
  nsCOMPtr<nsIFile> directory;
  // Each step runs only if the one before succeeded; the first failure is returned and path is
  // left untouched.
  if (NS_SUCCEEDED(rv)) {
    rv = directories->Get(NS_XPCOM_CURRENT_PROCESS_DIR, NS_GET_IID(nsIFile),
                          getter_VoidRefs(directory));
  }
  nsCString native;
  if (NS_SUCCEEDED(rv)) rv = directory->GetNativePath(native);
  if (NS_SUCCEEDED(rv)) path->assign(native.get(), native.Length());
  return rv;
}

// A new component of class T (by class ID) as its interface I.
template <class T, class I>
nsresult CreateByClass(nsCOMPtr<I>* made) {
  nsCOMPtr<nsIComponentManager> manager;
  nsresult rv = NS_GetComponentManager(getter_AddRefs(manager));
  if (NS_SUCCEEDED(rv)) {
    rv = manager->CreateInstance(T::kCID, nullptr, NS_GET_IID(I), getter_VoidRefs(*made));
  }
  return rv;
}

}  // namespace

ztSpeller::~ztSpeller() {
  if (m_bReady) m_speller.SavePersonal();
}

nsresult ztSpeller::GetReady(PRBool* ready) {
  if (!ready) return NS_ERROR_NULL_POINTER;
  *ready = m_bReady;
  return NS_OK;
}

nsresult ztSpeller::InitDefault() {
  return Init(nullptr);
}

nsresult ztSpeller::Init(const char* language) {
  std::string applicationDir;
  nsresult rv = ApplicationDir(&applicationDir);
  // Here m_bReady keeps its earlier value.
  if (NS_FAILED(rv)) return NS_ERROR_FAILURE;
  // For example, applicationDir "/opt/app" and language "en" give prefix "/opt/app/aspell" and
  // language "en"; a null language leaves the language empty.
  const ztSpellerLocation location = ztLocateSpeller(applicationDir, language);
  // Empty strings go to the engine as null; only an engine answer of 0 makes the speller ready.
  m_bReady = m_speller.GetReadyWithLang(
                 location.prefix.empty() ? nullptr : location.prefix.c_str(),
                 location.language.empty() ? nullptr : location.language.c_str()) == 0;
  return m_bReady ? NS_OK : NS_ERROR_FAILURE;
}

nsresult ztSpeller::StoreReplacement(const char* misspelled, const char* correction) {
  // Engine codes from this and the word-list calls below are dropped: the status is always NS_OK.
  m_speller.StoreReplacement(misspelled, correction);
  return NS_OK;
}

nsresult ztSpeller::AddToPersonal(const char* word) {
  m_speller.AddToPersonal(word);
  return NS_OK;
}

nsresult ztSpeller::AddToSession(const char* word) {
  m_speller.AddToSession(word);
  return NS_OK;
}

nsresult ztSpeller::ClearSession() {
  m_speller.ClearSession();
  return NS_OK;
}

nsresult ztSpeller::Check(const char* word, ztISpellResult** result) {
  if (!result) return NS_ERROR_NULL_POINTER;
  nsCOMPtr<ztISpellResult> made;
  nsresult rv = CreateByClass<ztSpellResult>(&made);
  if (NS_FAILED(rv)) return rv;
  // On allocation failure the new component is released by its nsCOMPtr and nothing is handed out.
  ZTSpellResult* checked = new (std::nothrow) ZTSpellResult();
  if (!checked) return NS_ERROR_OUT_OF_MEMORY;
  m_speller.Check(word, checked);
  // The speller is passed as an nsISupports through its ztISpeller base; the result holds it.
  made->SetResult(checked, static_cast<ztISpeller*>(this));
  *result = made.forget();
  return NS_OK;
}

nsresult ztSpeller::GetSpellerDoc(ztISpellDoc** document) {
  if (!document) return NS_ERROR_NULL_POINTER;
  nsCOMPtr<ztISpellDoc> made;
  nsresult rv = CreateByClass<ztSpellDoc>(&made);
  if (NS_FAILED(rv)) return rv;
  ZTSpellerDoc* checker = nullptr;
  // When the speller is not ready the checker can stay null; the document is still returned, and
  // its calls then fail.
  m_speller.GetSpellerDoc(&checker);
  made->SetDoc(checker, static_cast<ztISpeller*>(this));
  *document = made.forget();
  return NS_OK;
}
