/*
 * Turns one JSON text into an op and its fields: every field is read, whatever the op, and then
 * the op is kept only when the fields it needs fit it. Numbers are clamped into fixed ranges
 * rather than refused, and every member missing or of the wrong type falls back to its default.
 */
#include "platform/startup/ztArticleMessage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr double kMinZoom = 0.3;
constexpr double kMaxZoom = 5.0;
constexpr double kMaxCoordinate = 100000;

using Json = nlohmann::json;

// The text member name of request, or "" when it has none of that type.
std::string Text(const Json& request, const char* name) {
  const auto found = request.find(name);
  return found != request.end() && found->is_string() ? found->get<std::string>() : "";
}

bool IsAnchor(const std::string& text) {
  // An empty anchor is refused; only ASCII letters, digits and '_' pass.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

ztArticleMessage::Op OpOf(const std::string& name) {
  static const std::pair<const char*, ztArticleMessage::Op> kOps[] = {
      {"show", ztArticleMessage::kShow},   {"place", ztArticleMessage::kPlace},
      {"hide", ztArticleMessage::kHide},   {"hit", ztArticleMessage::kHit},
      {"zoom", ztArticleMessage::kZoom},   {"find", ztArticleMessage::kFind},
      {"focus", ztArticleMessage::kFocus}, {"style", ztArticleMessage::kStyle}};
  for (const auto& op : kOps) {
    if (name == op.first) return op.second;
  }
  // An op name that is missing, not a string or not listed gives kNone.
  return ztArticleMessage::kNone;
}

// Four finite numbers, kept within the coordinates a window may have.
bool ReadRect(const Json& request, int* rect) {
  const auto found = request.find("rect");
  if (found == request.end() || !found->is_array() || found->size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const Json& value = (*found)[i];
    // Any non-number or infinite or NaN entry refuses the whole rect.
    if (!value.is_number() || !std::isfinite(value.get<double>())) return false;
    // Clamped first, then truncated toward zero: 1e9 gives 100000 and -2.7 gives -2.
    rect[i] = static_cast<int>(std::clamp(value.get<double>(), -kMaxCoordinate, kMaxCoordinate));
  }
  return true;
}

}  // namespace

bool ztArticleMessage::Parse(const std::string& message) {
  *this = ztArticleMessage();
  // With exceptions off, a text that is no JSON gives a discarded value, which is no object and so
  // is refused.
  const Json request = Json::parse(message, nullptr, false);
  if (!request.is_object()) return false;
  const Op named = OpOf(Text(request, "op"));
  hasRect = ReadRect(request, rect);
  url = Text(request, "url");
  anchor = Text(request, "anchor");
  text = Text(request, "text");
  css = Text(request, "css");
  const auto backward = request.find("backwards");
  // Only a JSON true sets backwards; a string "true" or a number leaves it false.
  backwards = backward != request.end() && backward->is_boolean() && backward->get<bool>();
  const auto zoom = request.find("level");
  // A level of 0 or below is no level; when absent, level stays 1.0.
  const bool hasLevel = zoom != request.end() && zoom->is_number() &&
                        std::isfinite(zoom->get<double>()) && zoom->get<double>() > 0;
  // For example 10 becomes 5 and 0.1 becomes 0.3.
  if (hasLevel) level = std::clamp(zoom->get<double>(), kMinZoom, kMaxZoom);
  // compare on the first three characters also handles shorter urls: "zt" differs from "zt:" and
  // fails. Place, hide, find, focus and style need no field.
  const bool fits = (named == kShow && url.compare(0, 3, "zt:") == 0) ||
                    (named == kHit && IsAnchor(anchor)) || (named == kZoom && hasLevel) ||
                    (named != kShow && named != kHit && named != kZoom && named != kNone);
  op = fits ? named : kNone;
  return fits;
}
