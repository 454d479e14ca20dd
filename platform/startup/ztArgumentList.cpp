/*
 * Keeps a table of option keys with their arities and reads an argument vector against it. Accept
 * fills the table; Parse then fills the values, bare flags, URL and fault from scratch, leaving
 * the table as it is; Has, Value and Bare read the last Parse's results. Option arguments and
 * accepted names are both reduced to one lowercase key, KeyOf for arguments and NameKey for names.
 */
#include "platform/startup/ztArgumentList.h"

#include <cctype>

namespace {

std::string Lower(const std::string& text) {
  std::string lower(text);
  // tolower takes the char as unsigned char, since a negative char value is undefined for it.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// A name without a leading dash is lowercased whole, one with dashes goes through KeyOf: "Help"
// and "--Help" both give "help".
std::string ztArgumentList::NameKey(const std::string& name) {
  return name.empty() || name[0] != '-' ? Lower(name) : KeyOf(name);
}

std::string ztArgumentList::KeyOf(const std::string& arg) {
  // At most two dashes are stripped, so "---x" gives "-x"; "-" and "--" alone give "" and are read
  // as non-options.
  size_t dashes = 0;
  while (dashes < 2 && dashes < arg.size() && arg[dashes] == '-') ++dashes;
  if (dashes == 0 || dashes == arg.size()) return std::string();
  return Lower(arg.substr(dashes));
}

void ztArgumentList::Accept(const std::string& name, Arity arity) {
  const std::string key = NameKey(name);
  // An empty key is not added; accepting a key again replaces its arity.
  if (!key.empty()) m_table[key] = arity;
}

bool ztArgumentList::Knows(const std::string& name) const {
  // Goes through KeyOf, so the name needs its dash: after Accept("help"), Knows("help") is false
  // and Knows("-help") true.
  return m_table.count(KeyOf(name)) != 0;
}

ztArgumentList::Status ztArgumentList::Parse(const std::vector<std::string>& args, bool strict) {
  m_values.clear();
  m_bare.clear();
  m_url.clear();
  m_fault.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string key = KeyOf(args[i]);
    if (key.empty()) {
      // Only the first non-option argument becomes the URL; when reading leniently, later ones are
      // dropped.
      if (m_url.empty()) {
        m_url = args[i];
      } else if (strict) {
        m_fault = args[i];
        return SECOND_URL;
      }
      continue;
    }
    auto option = m_table.find(key);
    if (option == m_table.end()) {
      if (!strict) continue;
      m_fault = args[i];
      return UNKNOWN_OPTION;
    }
    const bool next = i + 1 < args.size();
    // A VALUE option takes the next argument even when it starts with '-', so "--profile --help"
    // gives profile the value "--help".
    if (option->second == VALUE && !next) {
      m_fault = args[i];
      return MISSING_VALUE;
    }
    const bool takes = option->second == VALUE ||
                       (option->second == OPTIONAL_VALUE && next && KeyOf(args[i + 1]).empty());
    // ++i skips the value just taken; an option given twice keeps its last value.
    m_values[key] = takes ? args[++i] : std::string("1");
    m_bare[key] = !takes;
  }
  return OK;
}

bool ztArgumentList::Has(const std::string& name) const {
  return Value(name) != nullptr;
}

bool ztArgumentList::Bare(const std::string& name) const {
  auto found = m_bare.find(NameKey(name));
  return found != m_bare.end() && found->second;
}

const std::string* ztArgumentList::Value(const std::string& name) const {
  auto found = m_values.find(NameKey(name));
  return found == m_values.end() ? nullptr : &found->second;
}
