#include "platform/startup/ztDirectoryRequest.h"

#include <nlohmann/json.hpp>

namespace {

// The text member name of request, or "" when it has none of that type.
std::string Text(const nlohmann::json& request, const char* name) {
  const auto found = request.find(name);
  return found != request.end() && found->is_string() ? found->get<std::string>() : "";
}

// text within kMaxText bytes, cut before a continuation byte rather than inside a character.
std::string Bounded(std::string text) {
  if (text.size() <= ztDirectoryRequest::kMaxText) return text;
  size_t end = ztDirectoryRequest::kMaxText;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

bool ztDirectoryRequest::Parse(const std::string& request) {
  *this = ztDirectoryRequest();
  const nlohmann::json fields = nlohmann::json::parse(request, nullptr, false);
  if (!fields.is_object()) return false;
  title = Bounded(Text(fields, "title"));
  accept = Bounded(Text(fields, "accept"));
  cancel = Bounded(Text(fields, "cancel"));
  folder = Text(fields, "folder");
  if (folder.compare(0, 1, "/") != 0 || folder.find('\0') != std::string::npos) folder.clear();
  return true;
}
