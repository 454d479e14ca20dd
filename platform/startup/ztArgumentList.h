// ztArgumentList: a program's arguments read against a table of options. Options are matched
// without regard to case, with one or two leading dashes; an option takes no value, always the
// next argument, or the next one only when it does not start with '-'. The one argument that
// is no option and no option's value is the URL.
#ifndef PLATFORM_STARTUP_ZTARGUMENTLIST_H_
#define PLATFORM_STARTUP_ZTARGUMENTLIST_H_

#include <map>
#include <string>
#include <vector>

class ztArgumentList {
 public:
  enum Arity { NO_VALUE, VALUE, OPTIONAL_VALUE };
  enum Status { OK, UNKNOWN_OPTION, MISSING_VALUE, SECOND_URL };

  // Adds name (with or without its dash) to the table.
  void Accept(const std::string& name, Arity arity);
  bool Knows(const std::string& name) const;

  // Reads args (the program's name not among them). Strict reading stops at the first fault;
  // lenient reading skips unknown options and extra URLs but still reports a missing value.
  // The options read before a fault stay readable; Fault() names the argument at fault.
  Status Parse(const std::vector<std::string>& args, bool strict);

  bool Has(const std::string& name) const;
  // The option's value ("1" when it has none); null when the option was not given.
  const std::string* Value(const std::string& name) const;
  // Whether the option was given without a value.
  bool Bare(const std::string& name) const;
  const std::string& Url() const { return m_url; }
  const std::string& Fault() const { return m_fault; }

  // The key of an option argument ("--Help" gives "help"); empty when arg is no option.
  static std::string KeyOf(const std::string& arg);

 private:
  // The key of an option's name, given with or without its dashes.
  static std::string NameKey(const std::string& name);
  std::map<std::string, Arity> m_table;
  std::map<std::string, std::string> m_values;
  std::map<std::string, bool> m_bare;
  std::string m_url;
  std::string m_fault;
};

#endif  // PLATFORM_STARTUP_ZTARGUMENTLIST_H_
