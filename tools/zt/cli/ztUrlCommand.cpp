// zt url: what the reader window receives for a "zt://" URL, answered through the component
// platform and the protocol handler: the content type on standard error, the page on standard
// output or in a file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/ZTEnvir.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztUrlPage.h"
#include "tools/zt/cli/ztCommands.h"
#include "tools/zt/cli/ztTool.h"

namespace {

// The component libraries beside the engine modules (which the tool has found): "components"
// beside a build tree's "ztcomponents", "xpcom" beside an installed "lib/zt/components".
std::string ComponentDirectory() {
  const char* modules = getenv("ZT_COM_PATH");
  std::string dir = modules ? modules : "";
  dir = dir.substr(0, dir.find_first_of(";:"));
  const size_t slash = dir.rfind('/');
  if (slash == std::string::npos) return "";
  const std::string parent = dir.substr(0, slash);
  for (const char* candidate : {"/components", "/xpcom"}) {
    if (access((parent + candidate + "/libztProtocolHandler.so").c_str(), R_OK) == 0) {
      return parent + candidate;
    }
  }
  return "";
}

bool WritePage(const std::string& page, const std::string& out) {
  FILE* file = out.empty() ? stdout : std::fopen(out.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  return (out.empty() ? std::fflush(file) : std::fclose(file)) == 0 && written;
}

}  // namespace

int ztUrlCommand(int argc, char** argv) {
  ztCommandLine line;
  int rc = ztParseCommandLine(argc, argv, 2, {"--out", "--path"}, {}, &line);
  if (rc) return rc;
  if (line.m_positional.size() != 1) return ztTool::Usage("url takes URL");
  const std::string components = ComponentDirectory();
  if (components.empty())
    return ztTool::Fail("the component libraries are not installed", 1, false);
  setenv("ZT_XPCOM_COMPONENT_PATH", components.c_str(), 0);
  ZTEnvir* envir = nullptr;
  if ((rc = ZTEnvir::GetEnvir(&envir)) ||
      (rc = envir->PrependToValue("PATH", line.Get("--path", ".").c_str()))) {
    return ztTool::Fail("the engine's search path cannot be set", rc, false);
  }
  if (NS_FAILED(NS_InitXPCOM2(nullptr, nullptr))) {
    return ztTool::Fail("the component platform does not start", 1, false);
  }
  std::string page, type;
  nsresult rv = ztUrlPage(line.m_positional[0], &page, &type);
  NS_ShutdownXPCOM(nullptr);
  if (NS_FAILED(rv)) {
    return ztTool::Fail("no page for " + line.m_positional[0], static_cast<int>(rv & 0xFFFF),
                        false);
  }
  ztTool::Note("content-type: " + type);
  if (!WritePage(page, line.Get("--out"))) {
    return ztTool::Fail("cannot write " + line.Get("--out", "the page"), 1, false);
  }
  return kZtExitOk;
}
