/*
 * The ztFactory operations forward to process-wide engine objects: component lookup, creation and
 * disks go to the ZTFactory from GetFactory, and named values go to the ZTEnvir from GetEnvir.
 * Each of these objects is fetched anew on every call. Each operation checks its pointers with
 * Ready first and maps engine results through ztMapResult. Each time a component is initialized,
 * the process environment is prepared again. The log operations go straight to the console log.
 */
#include "bridge/corefactory/ztFactory.h"

#include <prio.h>
#include <prmem.h>

#include <cstring>
#include <string>

#include "core/ZTEnvir.h"
#include "core/ZTErrors.h"
#include "core/ZTFactory.h"
#include "core/ZTSearchPath.h"
#include "core/ztConsoleLog.h"
#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIFile.h"
#include "platform/xpcom/nsIProperties.h"
#include "platform/xpcom/nsXPCOM.h"

ZT_LEVEL_ACCESSORS(ztFactory, Factory, ZTRefCount)

namespace {

// The first line of path (at most 1023 bytes), or false when the file cannot be read.
bool FirstLine(const std::string& path, std::string* line) {
  // A single PR_Read is made, and a zero byte, CR or LF ends the line: "C:/data\r\nmore" gives
  // "C:/data".
  PRFileDesc* fd = PR_Open(path.c_str(), PR_RDONLY, 0);
  if (!fd) return false;
  char buffer[1024];
  const PRInt32 n = PR_Read(fd, buffer, sizeof buffer - 1);
  PR_Close(fd);
  if (n < 0) return false;
  line->assign(buffer, n);
  line->resize(std::strcspn(line->c_str(), "\r\n"));
  return true;
}

// Puts text and a ';' in front of the variable; the ';' only before a value that was not empty.
void Prepend(ZTEnvir* envir, const char* name, const std::string& text) {
  char* value = nullptr;
  // Only a value that was read and is empty counts as empty; a variable that cannot be read also
  // gets the ';'.
  const bool empty = envir->GetValue(name, &value) == 0 && value && !*value;
  PR_Free(value);
  envir->PrependToValue(name, (empty ? text : text + ";").c_str());
}

// The status of the process factory, and the factory through *factory.
nsresult Factory(ZTFactory** factory) {
  return ztMapResult(ZTFactory::GetFactory(factory));
}

nsresult Envir(ZTEnvir** envir) {
  return ztMapResult(ZTEnvir::GetEnvir(envir));
}

}  // namespace

// The held object is made first, and the environment is prepared only if that succeeded; failures
// inside PrepareEnvironment never change the result.
nsresult ztFactory::InitComponent() {
  nsresult rv = ztWrapper::InitComponent();
  if (NS_SUCCEEDED(rv)) PrepareEnvironment();
  return rv;
}

void ztFactory::PrepareEnvironment() {
  ZTEnvir* envir = nullptr;
  // A nonzero status from GetEnvir ends preparation without a log entry, unlike a missing
  // directory service.
  if (ZTEnvir::GetEnvir(&envir)) return;
  nsCOMPtr<nsIProperties> directories;
  nsCOMPtr<nsIFile> dir;
  if (NS_FAILED(ztGetService(ZT_DIRECTORY_SERVICE_CONTRACTID, NS_GET_IID(nsIProperties),
                             getter_VoidRefs(directories)))) {
    ZTError(10, "[XPCOM::ztFactory::Constructor] failed getting directory service");
    return;
  }
  nsCString path;
  if (NS_FAILED(directories->Get(NS_XPCOM_CURRENT_PROCESS_DIR, NS_GET_IID(nsIFile),
                                 getter_VoidRefs(dir))) ||
      NS_FAILED(dir->GetNativePath(path))) {
    return;
  }
  const std::string program = path.get();
  // With program "/opt/app", a PATH of "X" becomes "/opt/app;X", and an empty PATH becomes
  // "/opt/app".
  Prepend(envir, "PATH", program);
  Prepend(envir, "ZT_COM_PATH", program + "/ztcomponents");
  std::string line;
  // This prepend runs last, so the datapath line ends up ahead of the program directory:
  // "D;/opt/app;X".
  if (FirstLine(program + "/datapath.cfg", &line))
    envir->PrependToValue("PATH", (line + ";").c_str());
}

nsresult ztFactory::HasComponent(const char* url, PRInt32* has) {
  ZTFactory* factory = nullptr;
  nsresult rv = Ready(url, has);
  if (NS_SUCCEEDED(rv)) rv = Factory(&factory);
  PRBool found = PR_FALSE;
  if (NS_SUCCEEDED(rv)) rv = ztMapResult(factory->HasComponent(url, &found));
  // *has is written only when every step succeeded.
  if (NS_SUCCEEDED(rv)) *has = found;
  return rv;
}

nsresult ztFactory::CreateInstance(const char* url, ztIXRefCount** object) {
  ZTFactory* factory = nullptr;
  nsresult rv = Ready(url, object);
  if (NS_FAILED(rv)) return rv;
  *object = nullptr;
  rv = Factory(&factory);
  ZTRefCount* made = nullptr;
  if (NS_SUCCEEDED(rv)) rv = ztMapResult(factory->CreateInstance(url, &made));
  if (NS_FAILED(rv)) return rv;
  return WrapZTObject(made, NS_GET_IID(ztIXRefCount), reinterpret_cast<void**>(object));
}

nsresult ztFactory::AddDisk(const char* volume, PRInt32 flag) {
  ZTFactory* factory = nullptr;
  nsresult rv = Ready(volume);
  if (NS_SUCCEEDED(rv)) rv = Factory(&factory);
  return NS_FAILED(rv) ? rv : ztMapResult(factory->AddDisk(volume, flag));
}

nsresult ztFactory::AddDiskOrFindFile(const char* name, PRInt32 flag) {
  // AddDisk runs its own Ready check. When it fails, the name is searched for in the environment's
  // path, and only the status of that search is returned; the path found is freed.
  if (NS_SUCCEEDED(AddDisk(name, flag))) return NS_OK;
  nsresult rv = Ready(name);
  if (NS_FAILED(rv)) return rv;
  char* found = nullptr;
  rv = ztMapResult(FindFileInEnvirPath(name, &found));
  PR_Free(found);
  return rv;
}

nsresult ztFactory::CheckFactory() {
  ZTFactory* factory = nullptr;
  // Ready with no pointers checks only that the component holds an object; the factory is fetched
  // just for its status.
  nsresult rv = Ready();
  return NS_FAILED(rv) ? rv : Factory(&factory);
}

nsresult ztFactory::ImportValue(const char* name, const char* value, PRInt32 flag) {
  ZTEnvir* envir = nullptr;
  nsresult rv = Ready(name, value);
  if (NS_SUCCEEDED(rv)) rv = Envir(&envir);
  return NS_FAILED(rv) ? rv : ztMapResult(envir->ImportValue(name, value, flag));
}

nsresult ztFactory::GetValue(const char* name, char** value) {
  ZTEnvir* envir = nullptr;
  nsresult rv = Ready(name, value);
  if (NS_SUCCEEDED(rv)) rv = Envir(&envir);
  return NS_FAILED(rv) ? rv : ztMapResult(envir->GetValue(name, value));
}

nsresult ztFactory::SetValue(const char* name, const char* value) {
  ZTEnvir* envir = nullptr;
  nsresult rv = Ready(name, value);
  if (NS_SUCCEEDED(rv)) rv = Envir(&envir);
  return NS_FAILED(rv) ? rv : ztMapResult(envir->SetValue(name, value));
}

nsresult ztFactory::GetLog(char** log) {
  nsresult rv = Ready(log);
  // The status of GetLog is not used: the result is Ready's alone.
  if (NS_SUCCEEDED(rv)) ztConsoleLog::GetLog(log);
  return rv;
}

nsresult ztFactory::ClearLog() {
  nsresult rv = Ready();
  if (NS_SUCCEEDED(rv)) ztConsoleLog::ClearLog();
  return rv;
}
