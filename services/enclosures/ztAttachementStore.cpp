/*
 * Holds each key's items as one "|"-joined string in a std::map, so keys are unique and kept in
 * byte order. Parse and Serialize convert to and from "key=value" lines, and Items splits a value
 * back apart. An item that contains "|" is read back as several items.
 */
#include "services/enclosures/ztAttachementStore.h"

#include <cstring>

bool ztAttachementStore::IsStorableKey(const char* key) {
  return IsStorableText(key) && !std::strchr(key, '=');
}

bool ztAttachementStore::IsStorableText(const char* text) {
  return !std::strpbrk(text, "\r\n");
}

void ztAttachementStore::Add(const std::string& key, const std::string& item) {
  // try_emplace stores the first item as the whole value; a later item for the same key, including
  // a key repeated while parsing, is appended after "|".
  auto [it, created] = m_values.try_emplace(key, item);
  if (!created) it->second.append("|").append(item);
}

void ztAttachementStore::Set(const std::string& key, const std::string& value) {
  if (value.empty()) {
    m_values.erase(key);
  } else {
    m_values[key] = value;
  }
}

const std::string* ztAttachementStore::Find(const std::string& key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

std::vector<std::string> ztAttachementStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(m_values.size());
  for (const auto& entry : m_values) keys.push_back(entry.first);
  return keys;
}

std::vector<std::string> ztAttachementStore::Items(const std::string& value) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t bar; (bar = value.find('|', start)) != std::string::npos; start = bar + 1) {
    items.push_back(value.substr(start, bar - start));
  }
  // The last piece is pushed after the loop, so an empty value gives one empty item, and "a|"
  // gives "a" and then an empty item.
  items.push_back(value.substr(start));
  return items;
}

void ztAttachementStore::Parse(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.pop_back();
    // A line made only of carriage returns is empty by now and also ends loading.
    if (line.empty()) return;
    size_t equals = line.find('=');
    // A line starting with "=" adds its text under the empty key.
    if (equals != std::string::npos) Add(line.substr(0, equals), line.substr(equals + 1));
    start = end + 1;
  }
}

std::string ztAttachementStore::Serialize() const {
  std::string text;
  for (const auto& [key, value] : m_values) text.append(key).append("=").append(value).append("\n");
  return text;
}
