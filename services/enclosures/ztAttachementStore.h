// ztAttachementStore, the items attached to keys: each key's value is its items joined by "|".
// Its text form has one line per key, "key=value", in key order.
#ifndef SERVICES_ENCLOSURES_ZTATTACHEMENTSTORE_H_
#define SERVICES_ENCLOSURES_ZTATTACHEMENTSTORE_H_

#include <map>
#include <string>
#include <vector>

class ztAttachementStore {
 public:
  // Whether a key can be stored: a line break or "=" in it would break its line.
  static bool IsStorableKey(const char* key);
  // Whether an item or value can be stored: a line break would break its line.
  static bool IsStorableText(const char* text);

  // Appends "|" and item to the key's value, or creates the key with item.
  void Add(const std::string& key, const std::string& item);
  // Replaces the key's value; an empty value removes the key.
  void Set(const std::string& key, const std::string& value);
  // The key's value, or null.
  const std::string* Find(const std::string& key) const;
  std::vector<std::string> Keys() const;
  // The value's items, split at "|".
  static std::vector<std::string> Items(const std::string& value);

  // Adds (as Add) the text after the first "=" of each line under the text before it, up to
  // the first empty line; lines without "=" are skipped, carriage returns ending a line are
  // dropped.
  void Parse(const std::string& text);
  std::string Serialize() const;

 private:
  std::map<std::string, std::string> m_values;
};

#endif  // SERVICES_ENCLOSURES_ZTATTACHEMENTSTORE_H_
