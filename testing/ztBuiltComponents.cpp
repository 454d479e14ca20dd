/*
 * Sets ZT_COM_PATH to the build's component directory; the 0 keeps any value already set.
 */
#include "testing/ztBuiltComponents.h"

#include <cstdlib>

void ztUseBuiltComponents() {
  setenv("ZT_COM_PATH", ZT_COMPONENT_DIR, 0);
}
