/*
 * Releases both held field references on destruction. It maps one of four exact upper-case kind
 * names to its Kind by table position and leaves kind untouched when nothing matches.
 */
#include "services/ztfindrdf/ztRDFProperty.h"

#include <cstring>

#include "find/ZTIField.h"

ztRDFProperty::~ztRDFProperty() {
  ztRelease(m_pField);
  ztRelease(m_pTargetField);
}

bool ztRDFProperty::KindOf(const char* text, Kind* kind) {
  static const char* const kNames[] = {"UNSIGNED", "SIGNED", "DATA", "LINK"};
  for (int i = 0; i < 4; ++i) {
    if (std::strcmp(text, kNames[i]) == 0) {
      *kind = static_cast<Kind>(i);
      return true;
    }
  }
  return false;
}
