// ztFSRequest: the request of the file-system strategy, cut into its parts:
//   configuration ( "!" "/" path | "%21" "/" path | "$" number ) [ "?" query ] [ "#" fragment ]
// The configuration holds at least one "/" and ends at the first "!" after it; failing that at
// the first "$", then at the first "%21". The configuration and the path keep their escapes (see
// DecodedPath).
#ifndef SERVICES_ZTFSSTRATEGIS_ZTFSREQUEST_H_
#define SERVICES_ZTFSSTRATEGIS_ZTFSREQUEST_H_

#include <string>
#include <vector>

struct ztFSRequest {
  std::string m_configuration;
  bool m_bByNumber = false;
  std::string m_target;  // the path (escaped) or the number text
  std::string m_query;

  // False when request does not fit the grammar.
  bool Parse(const std::string& request);

  // The value of the first parameter named name in the query (decoded), empty when absent.
  std::string Parameter(const std::string& name) const;
  // The configuration and the path with each "%" and two hexadecimal digits replaced by its
  // byte; a "%" without them stays as it is. A work in a directory whose name has a space or a
  // letter outside ASCII is asked for with escapes in its configuration.
  std::string DecodedConfiguration() const;
  std::string DecodedPath() const;
  // The positions listed by the hlt parameter, each item read as a decimal number.
  std::vector<unsigned> HighlightPositions() const;
};

// A query name or value decoded: "+" is a space, "%" and two hexadecimal digits the byte, and a
// "%" without them "?".
std::string ztDecodeQueryText(const std::string& text);

#endif  // SERVICES_ZTFSSTRATEGIS_ZTFSREQUEST_H_
