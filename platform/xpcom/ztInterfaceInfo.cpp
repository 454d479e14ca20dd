#include "platform/xpcom/ztInterfaceInfo.h"

#include "platform/xpcom/nsISupports.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Interfaces by name (the name a table holds). Tables register while their library's static
// objects are built and leave when they are destroyed; the map itself is never destroyed, so
// late leavers are safe.
std::unordered_map<std::string_view, const ztInterfaceInfo*>& Registry() {
  static auto* registry = new std::unordered_map<std::string_view, const ztInterfaceInfo*>();
  return *registry;
}

// The root interface has no table of its own: scripts name it, but call no method of it.
const ztInterfaceInfo kSupportsInfo = {"nsISupports", nsISupports::kIID, nullptr, nullptr, 0};
const ztInterfaceRegistration kSupportsRegistration(&kSupportsInfo);

}  // namespace

const ztInterfaceInfo* ztInterfaceInfo::Find(const char* name) {
  if (!name) return nullptr;
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const ztMethodInfo* ztInterfaceInfo::FindMethod(const char* name,
                                                const ztInterfaceInfo** declaring) const {
  for (const ztInterfaceInfo* info = this; info; info = Find(info->base)) {
    for (PRUint32 i = 0; i < info->methodCount; ++i) {
      if (std::strcmp(info->methods[i].name, name) == 0) {
        *declaring = info;
        return &info->methods[i];
      }
    }
  }
  return nullptr;
}

ztInterfaceRegistration::ztInterfaceRegistration(const ztInterfaceInfo* info) : m_pInfo(info) {
  // The key is the newest table's own name, which lives as long as its entry.
  Registry().erase(info->name);
  Registry().emplace(info->name, info);
}

ztInterfaceRegistration::~ztInterfaceRegistration() {
  auto it = Registry().find(m_pInfo->name);
  if (it != Registry().end() && it->second == m_pInfo) Registry().erase(it);
}
