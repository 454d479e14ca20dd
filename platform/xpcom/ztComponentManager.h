// ztComponentManager, the process's component manager: registers the classes of the modules it
// is given or loads from component directories, creates instances by class ID or contract ID,
// keeps services, and shuts everything down in order.
#ifndef PLATFORM_XPCOM_ZTCOMPONENTMANAGER_H_
#define PLATFORM_XPCOM_ZTCOMPONENTMANAGER_H_

#include <prlink.h>

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/xpcom/nsCOMPtr.h"
#include "platform/xpcom/nsIComponentManager.h"
#include "platform/xpcom/nsIComponentRegistrar.h"
#include "platform/xpcom/nsIModule.h"
#include "platform/xpcom/nsIServiceManager.h"
#include "platform/xpcom/nsModuleInfo.h"
#include "platform/xpcom/ztSupports.h"

class NS_COM ztComponentManager final
    : public ztSupports<nsIComponentManager, nsIServiceManager, nsIComponentRegistrar> {
 public:
  ztComponentManager() = default;

  NS_DECL_NSICOMPONENTMANAGER
  NS_DECL_NSISERVICEMANAGER
  NS_DECL_NSICOMPONENTREGISTRAR

  // Registers the classes of module; location names its library (null for built-in ones).
  nsresult RegisterModule(nsIModule* module, nsIFile* location);
  // Registers make as the holding constructor of class cid, which the module being registered
  // has just registered (NS_ERROR_UNEXPECTED otherwise), and makes the class's factory, whose
  // class information the instances answer. A new registration of the class drops it.
  nsresult RegisterHoldingConstructor(const nsCID& cid, ztHoldingConstructorProc make);
  // The holding constructor of class cid, or null.
  ztHoldingConstructorProc HoldingConstructorOf(const nsCID& cid);
  // A number that changes whenever an answer of HoldingConstructorOf of the running manager may
  // change (ClassesChanged: a class registered, the manager started, shut down or replaced).
  static PRUint32 ClassesVersion() { return s_uClassesVersion; }
  static void ClassesChanged() { ++s_uClassesVersion; }
  // Loads every library of the directory (in name order) whose name ends in ".so". A library
  // that cannot be loaded, has no NSGetModule or whose module fails is skipped with a line on
  // the log; so is a directory that cannot be read.
  void LoadDirectory(const std::string& directory);
  // Loads one library and registers its module; false (logged) when it is skipped.
  bool LoadLibrary(const std::string& path);
  // Announces "xpcom-shutdown" to the observers, then releases the services (the last made
  // first), then the factories and modules. The libraries stay loaded until the process ends:
  // the engine they bring with them (its factory, its modules) lives that long.
  void Shutdown();

 private:
  struct ClassEntry {
    nsCOMPtr<nsIModule> module;
    std::string contractID;
    nsCOMPtr<nsIFactory> factory;
    ztHoldingConstructorProc holding = nullptr;
  };

  // The classes found last, by the top bits of their identifier's hash: the bridge makes the
  // same few classes over and over, and finds them here without the map's division.
  static const int kRecentBits = 6;
  struct RecentClass {
    nsCID cid;
    ClassEntry* entry;  // an entry of m_classes (whose addresses stay), or null
  };

  ~ztComponentManager() override;
  ClassEntry* EntryOf(const nsCID& cid);
  nsresult FactoryOf(const nsCID& cid, nsIFactory** result);
  nsresult CidOf(const char* contractID, nsCID* cid) const;

  std::unordered_map<nsCID, ClassEntry> m_classes;
  std::array<RecentClass, 1 << kRecentBits> m_recent{};
  std::unordered_map<std::string, nsCID> m_contracts;
  std::vector<std::pair<nsCID, nsCOMPtr<nsISupports>>> m_services;
  std::vector<nsCOMPtr<nsIModule>> m_modules;
  nsIModule* m_pRegistering = nullptr;
  static PRUint32 s_uClassesVersion;
};

#endif  // PLATFORM_XPCOM_ZTCOMPONENTMANAGER_H_
