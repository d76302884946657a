#pragma once
// The keys and values of one registry root, held in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

struct RegistryValue {
  std::string name;  // as first stored; matched without regard to letter case
  std::uint32_t type = 0;
  std::string data;  // the stored bytes
  bool operator==(const RegistryValue&) const = default;
};

struct RegistryKey {
  std::string name;  // as first created; matched without regard to letter case
  std::vector<RegistryValue> values;
  std::vector<RegistryKey> subkeys;
  bool operator==(const RegistryKey&) const = default;

  RegistryKey* FindSubkey(std::string_view keyName);
  const RegistryKey* FindSubkey(std::string_view keyName) const;
  RegistryValue* FindValue(std::string_view valueName);
  const RegistryValue* FindValue(std::string_view valueName) const;

  // The key at `path` below this one (this key for an empty path), or null.
  RegistryKey* FindPath(const std::vector<std::string>& path);
  const RegistryKey* FindPath(const std::vector<std::string>& path) const;

  // The subkey named `keyName`, created when missing; `created` tells which.
  RegistryKey& SubkeyFor(std::string_view keyName, bool& created);
  // Stores a value, replacing one of the same name (whose spelling is kept).
  void SetValue(std::string_view valueName, std::uint32_t type, std::string data);
};

// The names of a key path joined by "\"; empty names (doubled, leading or trailing "\") are
// passed over.
std::vector<std::string> SplitKeyPath(std::string_view path);

// True when every name fits the length limit and the path is not deeper than allowed.
bool IsValidKeyPath(const std::vector<std::string>& names);

}  // namespace zelto
