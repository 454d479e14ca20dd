/*
 * Holds the options the program accepts and the help lines of argument handlers, then parses the
 * process arguments against them. InitComponent registers the platform's own handlers, and
 * AcceptOption and AddArgumentHandler add more. Initialize must follow all of them, because values
 * and the URL are answered only after a parse that succeeded.
 */
#include "platform/startup/ztCommandLineService.h"

#include "platform/startup/ztServiceLookup.h"

nsresult ztCommandLineService::InitComponent() {
  using A = ztArgumentList;
  // Each handler is both accepted by the parser and listed for help. Among these, only "-chrome"
  // shows "<url>" in its help line, and "-P" may appear with or without a value.
  AddHandler("-CreateProfile", A::VALUE, false, "<profile> Create <profile> and exit.");
  AddHandler("-P", A::OPTIONAL_VALUE, false, "<profile> Start with <profile>.");
  AddHandler("-ProfileManager", A::NO_VALUE, false, "Start with the profile manager.");
  AddHandler("-SelectProfile", A::NO_VALUE, false, "Choose the profile in the profile manager.");
  AddHandler("-ProfileWizard", A::NO_VALUE, false, "Create a profile in the profile manager.");
  AddHandler("-installer", A::NO_VALUE, false, "Start with the profile manager (installer).");
  AddHandler("-UILocale", A::VALUE, false, "<locale> Start with <locale> resources as UI Locale.");
  AddHandler("-contentLocale", A::VALUE, false,
             "<locale> Start with <locale> resources as content Locale.");
  AddHandler("-chrome", A::VALUE, true, "Load the specified chrome.");
  return NS_OK;
}

void ztCommandLineService::AddHandler(const char* name, ztArgumentList::Arity arity, bool takesURL,
                                      const char* help) {
  m_args.Accept(name, arity);
  m_handlers.push_back({name, takesURL, help});
}

nsresult ztCommandLineService::AcceptOption(const char* name, PRBool takesValue) {
  if (!name || !*name) return NS_ERROR_INVALID_ARG;
  // Options added here are accepted by the parser but never listed in the help lines.
  m_args.Accept(name, takesValue ? ztArgumentList::VALUE : ztArgumentList::NO_VALUE);
  return NS_OK;
}

nsresult ztCommandLineService::AddArgumentHandler(const char* name, PRBool takesURL,
                                                  const char* help) {
  if (!name || name[0] != '-' || !help) return NS_ERROR_INVALID_ARG;
  // A handler that takes a URL is parsed as taking a value.
  AddHandler(name, takesURL ? ztArgumentList::VALUE : ztArgumentList::NO_VALUE, takesURL, help);
  return NS_OK;
}

nsresult ztCommandLineService::GetHandlerLines(nsACString& lines) {
  std::string text;
  for (const Handler& handler : m_handlers) {
    // Example line: "  -chrome <url>\tLoad the specified chrome.\n".
    text += "  " + handler.name + (handler.takesURL ? " <url>" : "") + "\t" + handler.help + "\n";
  }
  return ztSetCString(lines, text);
}

nsresult ztCommandLineService::Initialize(PRUint32 argc, const char** argv) {
  if (argc == 0 || !argv) return NS_ERROR_INVALID_ARG;
  std::vector<std::string> args;
  // argv[0], the program itself, is skipped, and a null entry among the rest fails the whole call.
  for (PRUint32 i = 1; i < argc; ++i) {
    if (!argv[i]) return NS_ERROR_INVALID_ARG;
    args.emplace_back(argv[i]);
  }
  // A failed parse leaves m_bInitialized false, so GetCmdLineValue and GetURLToLoad then report
  // NOT_AVAILABLE.
  m_bInitialized = m_args.Parse(args, true) == ztArgumentList::OK;
  return m_bInitialized ? NS_OK : NS_ERROR_INVALID_ARG;
}

nsresult ztCommandLineService::GetCmdLineValue(const char* name, nsACString& value) {
  if (!name) return NS_ERROR_INVALID_ARG;
  const std::string* found = m_bInitialized ? m_args.Value(name) : nullptr;
  return found ? ztSetCString(value, *found) : NS_ERROR_NOT_AVAILABLE;
}

nsresult ztCommandLineService::GetURLToLoad(nsACString& url) {
  // An empty URL counts as none given.
  if (!m_bInitialized || m_args.Url().empty()) return NS_ERROR_NOT_AVAILABLE;
  return ztSetCString(url, m_args.Url());
}
