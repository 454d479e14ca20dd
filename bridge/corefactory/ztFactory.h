// ztFactory: the engine's process factory and environment. Making one prepares the
// environment for the whole process from the program directory ("CurProcD").
#ifndef BRIDGE_COREFACTORY_ZTFACTORY_H_
#define BRIDGE_COREFACTORY_ZTFACTORY_H_

#include "bridge/common/ztWrapper.h"
#include "bridge/interfaces/ztIXFactory.h"

class ztFactory final : public ztWrapper<ztIXFactory, ZTRefCount, true> {
 public:
  NS_DECL_ZTIXFACTORY

  // Makes the held object, then prepares the environment (PrepareEnvironment).
  nsresult InitComponent();

 private:
  // With D the program directory: PATH gets D and ';' in front, ZT_COM_PATH gets
  // D + "/ztcomponents" and ';' (the ';' only before a value that was not empty), and the
  // first line of D/datapath.cfg, when that file can be read, goes in front of PATH with a
  // ';' after it. A missing directory service is reported on the engine log.
  static void PrepareEnvironment();
};

#endif  // BRIDGE_COREFACTORY_ZTFACTORY_H_
