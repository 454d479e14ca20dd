// ztStandardURL: a URL of the form scheme ":" [ "//" authority ] path [ "?" query ] [ "#" ref ],
// kept as its text. References resolve against it as browsers resolve them: a scheme of their
// own wins, then "//", "/", "?" and "#" replace the matching tail, and anything else replaces
// the last segment of the path, "." and ".." segments being folded away.
#ifndef PLATFORM_XPCOM_ZTSTANDARDURL_H_
#define PLATFORM_XPCOM_ZTSTANDARDURL_H_

#include <string>

#include "platform/xpcom/nsIURL.h"
#include "platform/xpcom/ztSupports.h"

class ztStandardURL final : public ztSupports<nsIURL> {
 public:
  NS_DECL_NSIURI
  NS_DECL_NSIURL

  // The scheme of text (letters, digits, "+", "-", "." after a first letter, before ":"), or
  // empty when it has none.
  static std::string SchemeOf(const std::string& text);
  // The reference resolved against base (a URL with a scheme).
  static std::string Resolve(const std::string& base, const std::string& relative);

 private:
  ~ztStandardURL() override = default;
  // Where the path begins in m_spec (after the scheme and the authority).
  size_t PathStart() const;

  std::string m_spec;
};

#endif  // PLATFORM_XPCOM_ZTSTANDARDURL_H_
