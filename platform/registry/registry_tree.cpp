/*
 * Finds and edits keys and values in a tree where each key owns its subkeys and values in vectors.
 * Searches are linear, compare names with AnsiEqualNoCase and take the first match. Additions
 * search first, so they never add a second name that differs only in letter case. An addition may
 * move the items of its vector, so pointers to them taken earlier must not be used afterwards.
 */
#include "platform/registry/registry_tree.h"

#include <algorithm>
#include <utility>

#include "platform/registry/registry.h"
#include "platform/text/ansi.h"

namespace zelto {

namespace {

// `Item` is given by the caller, so one loop serves both the const and the changeable lookups.
template <class Item, class Vector>
Item* FindNamed(Vector& items, std::string_view name) {
  for (auto& item : items)
    if (AnsiEqualNoCase(item.name, name)) return &item;
  return nullptr;
}

// Stops at the first missing name. `Key` may be const, which selects the matching FindSubkey.
template <class Key>
Key* FindPathIn(Key* key, const std::vector<std::string>& path) {
  for (const std::string& name : path) {
    key = key->FindSubkey(name);
    if (!key) return nullptr;
  }
  return key;
}

}  // namespace

RegistryKey* RegistryKey::FindSubkey(std::string_view keyName) {
  return FindNamed<RegistryKey>(subkeys, keyName);
}
const RegistryKey* RegistryKey::FindSubkey(std::string_view keyName) const {
  return FindNamed<const RegistryKey>(subkeys, keyName);
}
RegistryValue* RegistryKey::FindValue(std::string_view valueName) {
  return FindNamed<RegistryValue>(values, valueName);
}
const RegistryValue* RegistryKey::FindValue(std::string_view valueName) const {
  return FindNamed<const RegistryValue>(values, valueName);
}

RegistryKey* RegistryKey::FindPath(const std::vector<std::string>& path) { return FindPathIn(this, path); }
const RegistryKey* RegistryKey::FindPath(const std::vector<std::string>& path) const {
  return FindPathIn(this, path);
}

// The reference holds until another subkey is added to this same key; additions below the returned
// key do not disturb it.
RegistryKey& RegistryKey::SubkeyFor(std::string_view keyName, bool& created) {
  if (RegistryKey* existing = FindSubkey(keyName)) {
    created = false;
    return *existing;
  }
  created = true;
  subkeys.push_back(RegistryKey{std::string(keyName), {}, {}});
  return subkeys.back();
}

void RegistryKey::SetValue(std::string_view valueName, std::uint32_t type, std::string data) {
  if (RegistryValue* existing = FindValue(valueName)) {
    existing->type = type;
    existing->data = std::move(data);
    return;
  }
  values.push_back(RegistryValue{std::string(valueName), type, std::move(data)});
}

std::vector<std::string> SplitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The bound includes the size itself, so an empty path or a trailing separator gets one last
  // round that adds nothing. For "A\" that round has start and end both at 2, then start becomes 3
  // and the loop ends.
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// An empty list is valid and stands for the starting key itself.
bool IsValidKeyPath(const std::vector<std::string>& names) {
  if (names.size() > kMaxKeyDepth) return false;
  return std::all_of(names.begin(), names.end(), [](const std::string& n) {
    return !n.empty() && n.size() <= kMaxKeyNameLength && n.find('\\') == std::string::npos;
  });
}

}  // namespace zelto
