#include "services/ztProtocolHandler/ztURLParts.h"

#include "platform/xpcom/ztPlatformContracts.h"

bool ztURLParts::Parse(const std::string& spec) {
  static const char kScheme[] = "zt://";
  const size_t schemeLength = sizeof kScheme - 1;
  if (spec.compare(0, schemeLength, kScheme) != 0) return false;
  size_t nameEnd = spec.find('/', schemeLength);
  if (nameEnd == std::string::npos) return false;
  size_t majorEnd = spec.find('.', nameEnd + 1);
  if (majorEnd == std::string::npos) return false;
  size_t minorEnd = spec.find('/', majorEnd + 1);
  if (minorEnd == std::string::npos) return false;
  m_name = spec.substr(schemeLength, nameEnd - schemeLength);
  m_major = spec.substr(nameEnd + 1, majorEnd - nameEnd - 1);
  m_minor = spec.substr(majorEnd + 1, minorEnd - majorEnd - 1);
  m_request = spec.substr(minorEnd + 1);
  return true;
}

// The minor version is not used.
std::string ztURLParts::StrategyContractID() const {
  return std::string(ZT_CONTRACTID("zt_strategis;")) + m_major + "?name=" + m_name;
}
