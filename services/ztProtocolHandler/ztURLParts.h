// ztURLParts: a "zt://" URL cut into its strategy name, major and minor version texts and the
// request: "zt://" name "/" major "." minor "/" request. The scheme is compared exactly (case
// included); each separator is the first of its kind after the one before.
#ifndef SERVICES_ZTPROTOCOLHANDLER_ZTURLPARTS_H_
#define SERVICES_ZTPROTOCOLHANDLER_ZTURLPARTS_H_

#include <string>

struct ztURLParts {
  std::string m_name;
  std::string m_major;
  std::string m_minor;
  std::string m_request;

  // False, with the parts left as they were, when spec does not fit the grammar.
  bool Parse(const std::string& spec);
  // The contract ID of the strategy service: "zt_strategis;" major "?name=" name under the
  // vendor prefix.
  std::string StrategyContractID() const;
};

#endif  // SERVICES_ZTPROTOCOLHANDLER_ZTURLPARTS_H_
