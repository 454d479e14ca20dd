/*
 * Two helpers for the datasource's vocabulary: one tests a URI prefix and gives the rest, the
 * other reads a record number from text.
 */
#include "services/ztfindrdf/ztRDFVocabulary.h"

#include <cstdlib>

bool ztAfterPrefix(const std::string& uri, const std::string& prefix, std::string* rest) {
  // A uri shorter than prefix compares unequal here, so it fails; an empty prefix always matches.
  if (uri.compare(0, prefix.size(), prefix) != 0) return false;
  *rest = uri.substr(prefix.size());
  return true;
}

PRUint32 ztRDFNumber(const std::string& text) {
  return static_cast<PRUint32>(std::strtol(text.c_str(), nullptr, 10));
}
